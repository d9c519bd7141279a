#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Nimbo {

// What guide texts name events and flags by. Resolve turns the name of a
// shared event enumeration and of one of its members into the event id
// ("GuideEventID", "StopVideo" → 3000005); nullopt, with the reason in
// `error`, when either does not resolve. ReadFlag reads a table flag: a
// bool as it is; a text true when it reads as an integer above 0 or as
// "true" in any letter case; anything else false. Stateless.
class GuideEventName {
public:
    GuideEventName() = delete;
    static std::optional<int> Resolve(std::string_view enumName, std::string_view memberName, std::string& error);
    static bool ReadFlag(const Engine::Value& value);
    // The value's text; empty for a value that is not there.
    static std::string TextAt(const Engine::ObjectArray& param, size_t index);
};

}  // namespace Nimbo
