/*
 * Lets guide table texts refer to events by enumeration and member name, and reads loosely typed
 * table values as flags or text. Resolve looks the enumeration up in a fixed list and then asks
 * that enumeration's own table for the member. ReadFlag and TextAt work on values alone and share
 * no state with it.
 */
#include "settings/guide/GuideEventName.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/SceneEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/events/ids/VoiceEventID.h"

namespace Nimbo {
namespace {

using namespace VadevFramework;

struct GuideEventEnum {
    std::string_view name;
    const Engine::EnumTable& table;
};

const GuideEventEnum* FindGuideEventEnum(std::string_view name) {
    // Built on the first call and kept afterwards. An enumeration that is not listed here cannot
    // be named in a guide text, so a new one needs an entry.
    static const GuideEventEnum kEnums[] = {
        {"EngineEventID", EnumTableOf(EngineEventID{})}, {"AndroidEventID", EnumTableOf(AndroidEventID{})},
        {"GuideEventID", EnumTableOf(GuideEventID{})},   {"PointerRayEventID", EnumTableOf(PointerRayEventID{})},
        {"SceneEventID", EnumTableOf(SceneEventID{})},   {"ViewEventID", EnumTableOf(ViewEventID{})},
        {"VoiceEventID", EnumTableOf(VoiceEventID{})},   {"AppEventID", EnumTableOf(AppEventID{})},
        {"AvatarEventID", EnumTableOf(AvatarEventID{})},
    };
    for (const GuideEventEnum& entry : kEnums)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

// The error text is written just on failure; on success it keeps whatever the caller had in it.
std::optional<int> GuideEventName::Resolve(std::string_view enumName, std::string_view memberName, std::string& error) {
    const GuideEventEnum* found = FindGuideEventEnum(enumName);
    if (!found) {
        error = "no event enumeration " + std::string(enumName);
        return std::nullopt;
    }
    std::optional<long long> value = found->table.ValueOf(memberName);
    if (!value) {
        error = std::string(enumName) + " has no member " + std::string(memberName);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool GuideEventName::ReadFlag(const Engine::Value& value) {
    if (const bool* flag = value.As<bool>()) return *flag;
    if (const int* number = value.As<int>()) return *number > 0;
    std::string text = value.ToString();
    long long number = 0;
    auto [end, parsed] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number counts only if it fills the whole text: "2" is true, "0" and "-3" are false. Texts
    // such as "1x" or a number too large for long long fall through to the comparison with "true"
    // and give false.
    if (parsed == std::errc() && end == text.data() + text.size() && !text.empty()) return number > 0;
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // bytes outside ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

std::string GuideEventName::TextAt(const Engine::ObjectArray& param, size_t index) {
    return index < param.size() ? param[index].ToString() : std::string();
}

}  // namespace Nimbo
