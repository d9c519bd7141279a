/*
 * Keeps the list of raycasters that are switched on, which each one joins in OnEnable and leaves
 * in OnDisable.
 */
#include "engine/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

// A view of the live list, so enabling or disabling a raycaster can invalidate it.
std::span<BaseRaycaster* const> BaseRaycaster::GetRaycasters() { return Raycasters(); }

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
    // Doesn't stop at the first find; each higher raycaster replaces the last.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<BaseRaycaster>()) root = above;
    return root;
}

void BaseRaycaster::OnEnable() { Raycasters().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(Raycasters(), this); }

}  // namespace Engine
