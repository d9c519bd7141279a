/*
 * Parses a phone setting into a function that makes the change when it is called with a device;
 * parsing itself touches no device. ParsePhoneChange cuts off the setting with FirstWord and tries
 * the known settings in turn. A known setting with a bad value falls through to the same error as
 * an unknown one.
 */
#include "PhoneLine.h"

#include <utility>

namespace NimboHost {
namespace {

bool IsPhoneBlank(char c) { return c == ' ' || c == '\t'; }

// The first word and the rest after one blank.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && !IsPhoneBlank(text[end])) ++end;
    std::string_view rest = text.substr(end);
    // One blank separates the word from the rest; further blanks belong to the rest, so
    // "systemInfo  X" has the value " X".
    if (!rest.empty()) rest.remove_prefix(1);
    return {text.substr(0, end), rest};
}

std::optional<bool> Choice(std::string_view word, std::string_view yes, std::string_view no) {
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

}  // namespace

std::optional<PhoneChange> ParsePhoneChange(std::string_view words, std::string& error) {
    auto [setting, rest] = FirstWord(words);
    // A copy, because the returned function may be called after the text behind `words` is gone.
    const std::string value(rest);
    if (setting == "manufacturer" && !value.empty())
        return [value](Platform::AndroidDevice& device) { device.manufacturer = value; };
    if (setting == "systemInfo") return [value](Platform::AndroidDevice& device) { device.systemInfo = value; };
    if (setting == "orientation" && (value == "LANDSPACE" || value == "PORTRAIT"))
        return [value](Platform::AndroidDevice& device) { device.orientation = value; };
    // Without a valid choice nothing is returned here, and control reaches the error at the end.
    if (setting == "audioInstruct")
        if (auto on = Choice(value, "on", "off"))
            return [on = *on](Platform::AndroidDevice& device) { device.audioInstructOn = on; };
    if (setting == "permissionRequests")
        if (auto granted = Choice(value, "granted", "denied"))
            return [granted = *granted](Platform::AndroidDevice& device) { device.grantsPermissionRequests = granted; };
    // "permission NAME granted" is split twice: `rest` is "NAME granted", then `name` is "NAME"
    // and `answer` is "granted". The answer must match exactly, so a trailing blank is refused.
    if (setting == "permission") {
        auto [name, answer] = FirstWord(rest);
        auto granted = Choice(answer, "granted", "denied");
        if (!name.empty() && granted)
            return [name = std::string(name), granted = *granted](Platform::AndroidDevice& device) {
                if (granted)
                    device.grantedPermissions.insert(name);
                else
                    device.grantedPermissions.erase(name);
            };
    }
    error = "a phone line is \"phone manufacturer TEXT\", \"phone systemInfo TEXT\", \"phone orientation "
            "LANDSPACE|PORTRAIT\", \"phone permission NAME granted|denied\", \"phone permissionRequests "
            "granted|denied\" or \"phone audioInstruct on|off\"";
    return std::nullopt;
}

}  // namespace NimboHost
