#pragma once

#include <string_view>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Transform.h"

namespace VadevFramework {

// Scene-tree helpers on transforms.
class TransformExtends {
public:
    // The component T of the child at the relative path below `trans`
    // ("a/b"); null when `trans` is null, the child is missing, or it has no T.
    template <class T>
    static T* Find(Engine::Transform* trans, std::string_view path) {
        if (!trans) return nullptr;
        Engine::Transform* child = trans->Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Whether at least one (Contains) or all four (TotalContains) world
    // corners of `trans` lie in the container's world rectangle, taken in
    // the x-y plane from its bottom-left and top-right world corners, edges
    // included. False when `trans` is null; a null container is logged.
    static bool Contains(const Engine::RectTransform* container, const Engine::RectTransform* trans);
    static bool TotalContains(const Engine::RectTransform* container, const Engine::RectTransform* trans);
};

}  // namespace VadevFramework
