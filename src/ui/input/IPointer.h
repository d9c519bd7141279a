/*
 * Lets the listener's notices reach any pointer visual through virtual calls, as BasePointer binds
 * them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/events/RaycastResult.h"

namespace VadevFramework {

// What a pointer visual answers: the five notices of SuperPointerListener.
class IPointer {
public:
    virtual void OnPointerEnter(Engine::RaycastResult hit, Engine::GameObject* interactive) = 0;
    virtual void OnPointerHover(Engine::RaycastResult hit, Engine::GameObject* interactive) = 0;
    // Exit carries no hit record, only the object that was left.
    virtual void OnPointerExit(Engine::GameObject* previous) = 0;
    virtual void OnPointerDown(Engine::RaycastResult hit, Engine::GameObject* interactive) = 0;
    virtual void OnPointerUp(Engine::RaycastResult hit, Engine::GameObject* interactive) = 0;

protected:
    // Protected and not virtual: a visual cannot be deleted through an IPointer pointer.
    ~IPointer() = default;
};

}  // namespace VadevFramework
