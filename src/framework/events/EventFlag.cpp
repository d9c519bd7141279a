#include "framework/events/EventFlag.h"

#include <string>

#include "engine/base/FlagText.h"
#include "engine/core/Debug.h"

namespace VadevFramework {

std::optional<bool> EventFlag(const Engine::ObjectArray& param, std::string_view listener, std::size_t index) {
    if (index >= param.size()) return std::nullopt;
    const std::string text = param[index].ToString();
    std::optional<bool> flag = Engine::ParseFlagText(text);
    if (!flag) Engine::Debug::LogError(std::string(listener) + ": \"" + text + "\" is not a flag");
    return flag;
}

}  // namespace VadevFramework
