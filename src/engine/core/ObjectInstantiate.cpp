/*
 * Copies objects along one path: both overloads end in a prefab's Build, which receives the
 * original's name with "(Clone)" added. A live object is first captured into a prefab.
 */
#include "engine/core/Object.h"

#include "engine/assets/PrefabNode.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

GameObject* Object::Instantiate(const std::shared_ptr<Prefab>& original, Transform* parent,
                                bool instantiateInWorldSpace) {
    if (!original) {
        Debug::LogError("Object.Instantiate: the template is null");
        return nullptr;
    }
    return original->Build(original->root().name + "(Clone)", parent, instantiateInWorldSpace);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Object.Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    // Capture and Build get the same flag, so both work with the same kind of placement, local or
    // world.
    return Prefab::Capture(*original, instantiateInWorldSpace)
        ->Build(original->name() + "(Clone)", parent, instantiateInWorldSpace);
}

}  // namespace Engine
