/*
 * Keeps the list that ray casts walk: enabling appends a collider and disabling removes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<Collider*>& EnabledColliderList() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

// The span views the live list, so enabling or disabling a collider can invalidate it during a
// walk.
std::span<Collider* const> Collider::EnabledColliders() { return EnabledColliderList(); }

void Collider::OnEnable() { EnabledColliderList().push_back(this); }

void Collider::OnDisable() { std::erase(EnabledColliderList(), this); }

}  // namespace Engine
