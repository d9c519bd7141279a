#pragma once

#include <string>

#include "ui/views/FindType.h"

namespace VadevFramework {

// How a view's parent node is found: by the node object's name or tag (the
// parameter), or not at all.
struct ParentParam {
    FindType findType = FindType::None;
    std::string param;

    // The scene object named "Canvas".
    static const ParentParam Default;
};

inline const ParentParam ParentParam::Default{FindType::FindWithName, "Canvas"};

}  // namespace VadevFramework
