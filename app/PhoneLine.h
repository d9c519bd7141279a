#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/AndroidDevice.h"

namespace NimboHost {

// The words after "phone" in a host script: a change of the simulated
// phone's own state, as its settings or its wearer would make it:
// "manufacturer TEXT", "systemInfo TEXT" (the rest of the line, which may
// be empty), "orientation LANDSPACE|PORTRAIT", "permission NAME
// granted|denied", "permissionRequests granted|denied" (what the wearer
// answers to the next requests) and "audioInstruct on|off" (the wake word).
// Nothing, with `error` set, for any other words.
using PhoneChange = std::function<void(Platform::AndroidDevice&)>;
std::optional<PhoneChange> ParsePhoneChange(std::string_view words, std::string& error);

}  // namespace NimboHost
