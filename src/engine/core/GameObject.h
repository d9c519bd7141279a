#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

// A scene object: a name, an active switch, one transform and the
// components added to it, which it owns, in the order they were added (the
// transform first). Made by Create and owned by the engine's world; it ends
// with Object::Destroy, which takes its children with it.
// An object is active in the hierarchy when it and all its ancestors are
// active; only then do its behaviours wake, run and receive the frame.
// Main thread only.
class GameObject final : public Object, public ComponentQueries<GameObject> {
public:
    // A new, active object at the top of the hierarchy. Its transform is a
    // TTransform: a Transform, or a kind of transform a layer above defines.
    template <std::derived_from<Transform> TTransform = Transform>
    static GameObject* Create(std::string name) {
        GameObject* created = New(std::move(name));
        created->AttachTransform(std::make_unique<TTransform>());
        return created;
    }
    // The first object of that name active in the hierarchy, in creation order.
    static GameObject* Find(const std::string& name);
    // The first object with that tag active in the hierarchy, in creation
    // order; null for the empty tag, which marks no object.
    static GameObject* FindWithTag(const std::string& tag);

    ~GameObject() override;

    // A label that scenes and templates give objects to be found by; empty unless set.
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    // The physics layer (0..31) that layer masks select by; 0 unless set.
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer < 0 || layer > 31 ? 0 : layer; }

    void SetActive(bool value);
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    Transform* transform() const { return m_Transform; }
    // The components in the order they were added, the transform first,
    // destroyed ones included until they are freed (test IsAlive). For walks
    // that must not allocate; index below GetComponentCount().
    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    Component* GetComponentAtIndex(int index) const { return m_Components[static_cast<size_t>(index)].get(); }
    // Marked by Object::DontDestroyOnLoad, itself or through an ancestor.
    bool survivesSceneLoad() const;

    // Adds a new T; when the object is active in the hierarchy, its Awake and
    // OnEnable run before this returns. Null (and an error line) on a
    // destroyed object, or when T's Awake destroyed it.
    template <class T>
    T* AddComponent() {
        static_assert(std::derived_from<T, Component>, "only components can be added");
        static_assert(!std::derived_from<T, Transform>, "a game object's transform is made by Create");
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }

private:
    friend class Component;
    friend class ComponentQueries<GameObject>;
    friend class Object;
    friend class Transform;
    friend class World;

    explicit GameObject(std::string name);
    static GameObject* New(std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    // Brings every component of the object and of its active descendants in
    // line after the object's activity in the hierarchy changed.
    void PropagateActivity();

    Object* FindComponent(ComponentScope scope, Match match, bool includeInactive) const;
    std::vector<Object*> FindComponents(ComponentScope scope, Match match, bool includeInactive) const;
    // Visits the components in the scope until `visit` returns true.
    template <class Visit>
    bool VisitComponents(ComponentScope scope, bool includeInactive, Visit&& visit) const;

    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_DontDestroyOnLoad = false;
};

}  // namespace Engine
