#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/Value.h"

namespace VadevFramework {

// The flag a bus event carries as its parameter `index`, read from the
// parameter's text by the one flag rule (Engine::ParseFlagText), so a boxed
// bool and the texts "True" and "False" read alike. Nothing when the event
// has too few parameters (the listener ignores it, silently) or when the
// text is no flag, which is logged as `<listener>: "<text>" is not a flag`.
// Main thread only, as the bus.
std::optional<bool> EventFlag(const Engine::ObjectArray& param, std::string_view listener, std::size_t index = 0);

}  // namespace VadevFramework
