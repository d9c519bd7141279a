/*
 * Finds one game object by name and offers the message to its targets in turn, noting whether one
 * took it.
 */
#include "engine/core/ObjectMessage.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/IMessageTarget.h"

namespace Engine {

bool ObjectMessage::Send(const std::string& objectName, const std::string& method, const std::string& argument) {
    GameObject* object = GameObject::Find(objectName);
    if (!object) {
        Debug::LogWarning("ObjectMessage.Send: no object named " + objectName + " for " + method);
        return false;
    }
    bool received = false;
    for (IMessageTarget* target : object->GetComponents<IMessageTarget>()) {
        try {
            // The call stands left of || so that later targets still get the message once one has
            // received it.
            received = target->ReceiveMessage(method, argument) || received;
        } catch (const std::exception& error) {
            Debug::LogError("ObjectMessage.Send: " + method + " to " + objectName + " failed: " + error.what());
            // A target that threw counts as a receiver, so the warning below is not logged.
            received = true;
        }
    }
    if (!received) Debug::LogWarning("ObjectMessage.Send: " + method + " has no receiver on " + objectName);
    return received;
}

}  // namespace Engine
