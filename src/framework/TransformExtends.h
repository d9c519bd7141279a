#pragma once

#include <string_view>

#include "engine/Transform.h"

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
};

}  // namespace VadevFramework
