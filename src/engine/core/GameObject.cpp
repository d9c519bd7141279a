/*
 * Creates game objects, attaches their components, switches their activity and searches them.
 * Every component, the transform included, enters through Attach, which may run user hooks before
 * it returns. Activity in the hierarchy is not stored: it is worked out by walking up the
 * transforms, while a change made by SetActive is pushed down the tree to the components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

// The object has no transform until AttachTransform runs, so the two calls belong together, as in
// Create.
GameObject* GameObject::New(std::string name) {
    return World::Instance().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
}

void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    // Set before Attach, so that whatever the sync there reaches can already walk the hierarchy
    // from this object.
    m_Transform = transform.get();
    Attach(std::move(transform));
    World::Instance().roots().push_back(m_Transform);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) {
        Debug::LogError("GameObject.AddComponent: \"" + name() + "\" is destroyed");
        return nullptr;
    }
    // Taken before the move below, which empties the unique_ptr.
    Component* added = component.get();
    added->m_GameObject = this;
    m_Components.push_back(std::move(component));
    World::Instance().Register(added);
    // Comes last: a behaviour's Awake and OnEnable may run in here and use the owner and the
    // component list. They may also destroy the component, hence the test on return.
    added->SyncLifecycle();
    return added->IsAlive() ? added : nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
    for (Object* object : World::Instance().objects()) {
        auto* gameObject = dynamic_cast<GameObject*>(object);
        if (gameObject && gameObject->activeInHierarchy() && gameObject->name() == name) return gameObject;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    if (tag.empty()) return nullptr;
    for (Object* object : World::Instance().objects()) {
        auto* gameObject = dynamic_cast<GameObject*>(object);
        if (gameObject && gameObject->activeInHierarchy() && gameObject->tag() == tag) return gameObject;
    }
    return nullptr;
}

void GameObject::SetActive(bool value) {
    if (m_ActiveSelf == value) return;
    Transform* parent = m_Transform->parent();
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    m_ActiveSelf = value;
    // Under an inactive parent only the flag changes, since the branch was inactive and stays so;
    // the flag takes effect when the parent is activated.
    if (parentActive && IsAlive()) PropagateActivity();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* at = m_Transform; at; at = at->parent())
        if (!at->gameObject()->m_ActiveSelf) return false;
    return IsAlive();
}

bool GameObject::survivesSceneLoad() const {
    for (const Transform* at = m_Transform; at; at = at->parent())
        if (at->gameObject()->m_DontDestroyOnLoad) return true;
    return false;
}

void GameObject::PropagateActivity() {
    // By index: hooks may add components and children on the way.
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->SyncLifecycle();
    for (int i = 0; i < m_Transform->childCount(); ++i) {
        GameObject* child = m_Transform->GetChild(i)->gameObject();
        // A child switched off itself is inactive whatever its parents do, so its whole branch is
        // left alone.
        if (child->m_ActiveSelf) child->PropagateActivity();
    }
}

// Destroyed components are passed over. `visit` must not add components: the range loop over
// m_Components would be left with invalid iterators.
template <class Visit>
bool GameObject::VisitComponents(ComponentScope scope, bool includeInactive, Visit&& visit) const {
    auto own = [&visit](const GameObject& object) {
        for (const auto& component : object.m_Components)
            if (component->IsAlive() && visit(component.get())) return true;
        return false;
    };
    switch (scope) {
        // Self looks at the object even when it is inactive, whatever includeInactive says.
        case ComponentScope::Self: return own(*this);
        case ComponentScope::Parents:
            for (const Transform* at = m_Transform; at; at = at->parent()) {
                const GameObject& object = *at->gameObject();
                if ((includeInactive || object.activeInHierarchy()) && own(object)) return true;
            }
            return false;
        case ComponentScope::Children:
            // No descendant of an inactive object can be active, so the whole branch ends here.
            if (!includeInactive && !activeInHierarchy()) return false;
            if (own(*this)) return true;
            // Depth first: with children A and B, A's whole branch is visited before B.
            for (int i = 0; i < m_Transform->childCount(); ++i)
                if (m_Transform->GetChild(i)->gameObject()->VisitComponents(scope, includeInactive, visit)) return true;
            return false;
    }
    return false;
}

Object* GameObject::FindComponent(ComponentScope scope, Match match, bool includeInactive) const {
    Component* found = nullptr;
    VisitComponents(scope, includeInactive, [&](Component* component) {
        if (match(component)) found = component;
        // True ends the walk at the first match; FindComponents returns false to see them all.
        return found != nullptr;
    });
    return found;
}

std::vector<Object*> GameObject::FindComponents(ComponentScope scope, Match match, bool includeInactive) const {
    std::vector<Object*> found;
    VisitComponents(scope, includeInactive, [&](Component* component) {
        if (match(component)) found.push_back(component);
        return false;
    });
    return found;
}

}  // namespace Engine
