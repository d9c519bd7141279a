/*
 * Owns the game objects and takes them out of the world in two steps. Destroy ends the life of an
 * object or a whole tree, runs its lifecycle hooks and queues it; Free later unlinks it from the
 * lists and releases the memory. In between, the object is dead but its pointers still work. While
 * a hook is open, DestroyImmediate leaves the second step to FreeDestroyed.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

World& World::Instance() {
    static World world;
    return world;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> gameObject) {
    GameObject* adopted = gameObject.get();
    m_GameObjects.push_back(std::move(gameObject));
    m_Objects.push_back(adopted);
    return adopted;
}

void World::Register(Component* component) {
    m_Objects.push_back(component);
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) {
        m_Behaviours.push_back(behaviour);
        ++m_BehavioursVersion;
    }
}

// Parents come before their children, and each game object before its components. Destroy and Free
// both use this walk.
void World::CollectTree(GameObject& root, std::vector<Object*>& into) {
    into.push_back(&root);
    for (const auto& component : root.m_Components) into.push_back(component.get());
    for (Transform* child : root.m_Transform->m_Children) CollectTree(*child->gameObject(), into);
}

void World::Destroy(Object* object) {
    std::vector<Object*> doomed;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        CollectTree(*gameObject, doomed);
    else
        doomed.push_back(object);
    // Parts destroyed earlier are already on their way out.
    std::erase_if(doomed, [](const Object* o) { return !o->IsAlive(); });
    // Everything reads as gone before the first hook runs.
    for (Object* o : doomed) o->m_Life.End();
    // Two passes: each component of the tree has been through SyncLifecycle before the first
    // FinishLifecycle runs.
    for (Object* o : doomed)
        if (auto* component = dynamic_cast<Component*>(o)) component->SyncLifecycle();
    for (Object* o : doomed)
        if (auto* component = dynamic_cast<Component*>(o)) component->FinishLifecycle();
    // Only the object asked for is queued, since Free collects its tree again.
    m_Pending.push_back(object);
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        Transform* parent = gameObject->transform()->parent();
        // The destroyed child is still in the parent's list at this point; Free takes it out.
        if (parent && parent->IsAlive()) parent->NotifyChildrenChanged();
    }
}

void World::DestroyImmediate(Object* object) {
    // An object destroyed earlier doesn't run its hooks again, but is still freed now.
    if (object->IsAlive()) Destroy(object);
    if (m_HookDepth > 0) return;  // freed at the end of the frame
    Object* const released[] = {object};
    Free(released);
}

void World::FreeDestroyed() {
    if (m_Pending.empty()) return;
    // The swap gives the batch a vector of its own, because Free edits m_Pending; both vectors
    // keep their capacity.
    m_Releasing.swap(m_Pending);
    Free(m_Releasing);
    m_Releasing.clear();
}

// Marks everything first, then clears the raw pointer lists, and deletes last. The filters read
// m_Freeing from the objects themselves, so no memory may go before them.
void World::Free(std::span<Object* const> released) {
    std::vector<Object*> tree;
    for (Object* object : released) {
        if (object->m_Freeing) continue;  // inside a tree released before it
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            // Only the top of the tree needs unlinking, as its descendants go along with it.
            std::erase(gameObject->m_Transform->Siblings(), gameObject->m_Transform);
            tree.clear();
            CollectTree(*gameObject, tree);
            for (Object* o : tree) o->m_Freeing = true;
        } else {
            auto& components = static_cast<Component*>(object)->m_GameObject->m_Components;
            auto it = std::find_if(components.begin(), components.end(),
                                   [object](const auto& component) { return component.get() == object; });
            // The graveyard keeps the component's memory until the filters below have read its
            // flag.
            m_Graveyard.push_back(std::move(*it));
            components.erase(it);
            object->m_Freeing = true;
        }
    }
    auto freeing = [](const Object* o) { return o->m_Freeing; };
    std::erase_if(m_Objects, freeing);
    if (std::erase_if(m_Behaviours, freeing) > 0) ++m_BehavioursVersion;
    // A child may have been queued before its parent was freed at once; its entry would be left
    // dangling.
    std::erase_if(m_Pending, freeing);
    std::erase_if(m_GameObjects, [](const auto& gameObject) { return gameObject->m_Freeing; });
    m_Graveyard.clear();
}

void World::DestroyAll() {
    // Hooks may make new objects on the way; they go too.
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        // Walks by index because hooks may add roots and reallocate the vector. Destroyed roots
        // stay listed until FreeDestroyed, hence the IsAlive test, and the outer loop ends after a
        // pass that finds none alive.
        for (size_t i = 0; i < m_Roots.size(); ++i) {
            GameObject* root = m_Roots[i]->gameObject();
            if (!root->IsAlive()) continue;
            Destroy(root);
            destroyed = true;
        }
    }
    FreeDestroyed();
}

void World::Reset() {
    DestroyAll();
    m_NextInstanceID = 1;
}

}  // namespace Engine
