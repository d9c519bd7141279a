#pragma once

#include <optional>

#include "engine/base/Value.h"

namespace VadevFramework {

// The one boolean parameter of a bus event; none for an empty list or a
// parameter of another type (the event is then ignored).
inline std::optional<bool> EventFlag(const Engine::ObjectArray& param) {
    if (param.empty()) return std::nullopt;
    if (const bool* value = param[0].As<bool>()) return *value;
    return std::nullopt;
}

}  // namespace VadevFramework
