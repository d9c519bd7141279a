#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LifetimeToken.h"

namespace Engine {

class GameObject;
class Prefab;
class Transform;

// Base of every scene object: game objects and their components. An object
// has a name, an instance id (unique, increasing in creation order) and a
// life: it is alive from creation until it is destroyed. A destroyed object
// reads as gone at once (IsAlive, Ref, LifeToken); its memory is freed at the
// end of the frame, so pointers held during the current callback stay valid.
// The engine's world owns every object; nobody deletes one directly.
// Main thread only.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }
    int GetInstanceID() const { return m_InstanceID; }
    bool IsAlive() const { return m_Life.alive(); }
    // Expires when the object is destroyed.
    LifetimeToken::Watcher LifeToken() const { return m_Life.Watch(); }

    // Destroys a game object (with its children and components) or a
    // component other than a transform (refused with an error line): marks it destroyed and runs OnDisable and OnDestroy now,
    // frees it at the end of the frame. Null or already destroyed: nothing.
    static void Destroy(Object* object);
    // As Destroy, but frees at once; called from inside an engine callback,
    // the memory is freed at the end of the frame instead.
    static void DestroyImmediate(Object* object);
    // A live copy of a template, or of a live object with its children (its
    // registered components only), named after the original with "(Clone)".
    // It is placed under `parent` keeping the original's local placement, or
    // its world placement with instantiateInWorldSpace. Awake and OnEnable
    // run once the whole copy exists. Null original: an error line, null.
    static GameObject* Instantiate(const std::shared_ptr<Prefab>& original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    // The object, with its children, is kept when a scene is loaded.
    static void DontDestroyOnLoad(GameObject* gameObject);
    // Every live object of type T, in creation order; without includeInactive,
    // only game objects active in the hierarchy and components on them.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Type tests handed to the untyped searches.
    using Match = bool (*)(const Object*);
    template <class T>
    static bool IsA(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }

protected:
    Object();

private:
    friend class World;

    static std::vector<Object*> FindObjects(Match match, bool includeInactive);

    LifetimeToken m_Life;
    std::string m_Name;
    int m_InstanceID;
    bool m_Freeing = false;  // picked by the world's current release
};

// A copyable handle to an object that knows when the object is gone: it
// reads as empty once the object is destroyed, and stays safe to test after
// the object's memory has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* object) : m_Object(object) {
        if (object) m_Life = object->LifeToken();
    }

    // Null once the object is destroyed.
    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Two handles are equal when they reach the same live object, or both reach none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Object = nullptr;
    LifetimeToken::Watcher m_Life;
};

// The objects of an untyped search, each of which is a T, as T.
template <class T>
std::vector<T*> CastAll(const std::vector<Object*>& objects) {
    std::vector<T*> typed;
    typed.reserve(objects.size());
    for (Object* object : objects) typed.push_back(dynamic_cast<T*>(object));
    return typed;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    return CastAll<T>(FindObjects(&IsA<T>, includeInactive));
}

}  // namespace Engine
