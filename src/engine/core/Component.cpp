/*
 * Passes a component's name, transform and searches on to its game object, so these calls need
 * m_GameObject set; switching a behaviour on or off updates its lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Component::transform() const { return m_GameObject->transform(); }

const std::string& Component::name() const { return m_GameObject->name(); }

void Component::SetName(std::string name) { m_GameObject->SetName(std::move(name)); }

Object* Component::FindComponent(ComponentScope scope, Match match, bool includeInactive) const {
    return m_GameObject->FindComponent(scope, match, includeInactive);
}

std::vector<Object*> Component::FindComponents(ComponentScope scope, Match match, bool includeInactive) const {
    return m_GameObject->FindComponents(scope, match, includeInactive);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Runs only on a real change, and after the new state is stored, since it works from that
    // state.
    SyncLifecycle();
}

// The alive test comes first, so a destroyed component answers false without its object being
// touched.
bool Behaviour::isActiveAndEnabled() const { return IsAlive() && m_Enabled && gameObject()->activeInHierarchy(); }

}  // namespace Engine
