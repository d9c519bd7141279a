#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// A part of one game object, made by GameObject::AddComponent (or, for the
// transform, with the object) and owned by it; it shares the object's name.
// Its GetComponent family searches from its object. Main thread only.
class Component : public Object, public ComponentQueries<Component> {
public:
    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

protected:
    Component() = default;

    // Engine only: brings the component's hooks in line with its state
    // (alive, enabled, object active in the hierarchy).
    virtual void SyncLifecycle() {}
    // Engine only: the component, already marked destroyed, ends its life.
    virtual void FinishLifecycle() {}

private:
    friend class ComponentQueries<Component>;
    friend class GameObject;
    friend class World;

    Object* FindComponent(ComponentScope scope, Match match, bool includeInactive) const;
    std::vector<Object*> FindComponents(ComponentScope scope, Match match, bool includeInactive) const;

    GameObject* m_GameObject = nullptr;
};

// A component that can be switched on and off. It takes part in the frame
// only while it is enabled and its object is active in the hierarchy.
class Behaviour : public Component {
public:
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;

private:
    bool m_Enabled = true;
};

}  // namespace Engine
