/*
 * Guards the ways an object is destroyed or kept, and searches the live ones. The static calls
 * turn away null and transforms before handing the rest to World, which does the destroying. World
 * also supplies the instance ids and the list that the untyped search walks for FindObjectsOfType.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// A transform goes only with its game object.
bool RefuseTransform(Object* object, const char* function) {
    if (!dynamic_cast<Transform*>(object)) return false;
    Debug::LogError(std::string("Object.") + function + ": the transform of \"" + object->name() +
                    "\" goes only with its game object");
    return true;
}

}  // namespace

Object::Object() : m_InstanceID(World::Instance().NextInstanceID()) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    // RefuseTransform comes last because it logs: a transform already destroyed is passed over
    // without an error line.
    if (!object || !object->IsAlive() || RefuseTransform(object, "Destroy")) return;
    World::Instance().Destroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || RefuseTransform(object, "DestroyImmediate")) return;
    World::Instance().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(GameObject* gameObject) {
    if (!gameObject || !gameObject->IsAlive()) {
        Debug::LogError("Object.DontDestroyOnLoad: no live game object");
        return;
    }
    gameObject->m_DontDestroyOnLoad = true;
}

std::vector<Object*> Object::FindObjects(Match match, bool includeInactive) {
    std::vector<Object*> found;
    for (Object* object : World::Instance().objects()) {
        if (!object->IsAlive() || !match(object)) continue;
        if (!includeInactive) {
            auto* gameObject = dynamic_cast<GameObject*>(object);
            // Whatever is not a game object is taken for a component without a check, so another
            // direct subclass of Object would break this cast.
            if (!gameObject) gameObject = static_cast<Component*>(object)->gameObject();
            if (!gameObject->activeInHierarchy()) continue;
        }
        found.push_back(object);
    }
    return found;
}

}  // namespace Engine
