#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Nimbo {

// The component T of a library tile's child at `path`, or an empty Ref when
// the child or the component is missing.
template <class T>
Engine::Ref<T> TilePart(Engine::Transform* root, std::string_view path) {
    Engine::Transform* child = root ? root->Find(path) : nullptr;
    return Engine::Ref<T>(child ? child->template GetComponent<T>() : nullptr);
}

}  // namespace Nimbo
