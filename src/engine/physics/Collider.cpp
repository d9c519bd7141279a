#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

std::span<Collider* const> Collider::EnabledColliders() { return Enabled(); }

void Collider::OnEnable() { Enabled().push_back(this); }

void Collider::OnDisable() { std::erase(Enabled(), this); }

}  // namespace Engine
