#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;
class Transform;

// The engine's world, behind Object, GameObject, Transform and FrameLoop
// (nothing above the engine uses it). It owns every game object, and through
// them every component; keeps every object in creation order, the
// behaviours in creation order for the frame loop, the top-level transforms
// in sibling order, and the objects destroyed but not yet freed.
//
// Memory is never freed while an engine callback runs (a HookScope is
// open): a DestroyImmediate asked for there is freed at the end of the
// frame, so every loop that calls hooks may hold plain pointers.
// Main thread only.
class World {
public:
    static World& Instance();

    GameObject* Adopt(std::unique_ptr<GameObject> gameObject);
    // Enters a component just attached to its object.
    void Register(Component* component);
    int NextInstanceID() { return m_NextInstanceID++; }

    const std::vector<Object*>& objects() const { return m_Objects; }
    const std::vector<MonoBehaviour*>& behaviours() const { return m_Behaviours; }
    // Moves on whenever behaviours() gains or loses a behaviour.
    std::uint64_t behavioursVersion() const { return m_BehavioursVersion; }
    std::vector<Transform*>& roots() { return m_Roots; }

    // Marks the object (a game object with its children and components, or a
    // component) destroyed, runs the hooks, queues it to be freed.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    // Frees the objects destroyed so far (the end of a frame).
    void FreeDestroyed();
    // Destroys every object, those made by the hooks on the way included, and frees them.
    void DestroyAll();
    // DestroyAll, and instance ids start over.
    void Reset();

    // Open while an engine callback runs.
    class HookScope {
    public:
        HookScope() { ++Instance().m_HookDepth; }
        ~HookScope() { --Instance().m_HookDepth; }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
    };

private:
    World() = default;

    void Free(std::span<Object* const> released);
    static void CollectTree(GameObject& root, std::vector<Object*>& into);

    std::vector<std::unique_ptr<GameObject>> m_GameObjects;
    std::vector<Object*> m_Objects;
    std::vector<MonoBehaviour*> m_Behaviours;
    std::vector<Transform*> m_Roots;
    std::vector<Object*> m_Pending;    // destroyed, to be freed
    std::vector<Object*> m_Releasing;  // the batch being freed
    std::vector<std::unique_ptr<Component>> m_Graveyard;
    std::uint64_t m_BehavioursVersion = 0;
    int m_NextInstanceID = 1;
    int m_HookDepth = 0;
};

}  // namespace Engine
