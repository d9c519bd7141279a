#pragma once

#include <string>
#include <utility>

namespace VadevFramework {

// The mark on an injectable interface field: the registration name the
// container resolves the field under (the empty, default name when absent).
struct AutoBuildAttribute {
    AutoBuildAttribute() = default;
    explicit AutoBuildAttribute(std::string markName) : name(std::move(markName)) {}

    std::string name;
};

}  // namespace VadevFramework
