#pragma once

#include "engine/core/GameObject.h"
#include "engine/events/RaycastResult.h"
#include "ui/input/PointerNotice.h"

namespace VadevFramework {

// The ray pointer's own notices, beside the UI events: enter, hover, exit,
// down and up, with the full hit record (by value) and the interactive
// object of the hit (SuperInputModule::GetInteractiveObj; may be null).
// Raised by SuperInputModule on the main thread; subscribing and removing
// are safe from any thread (PointerNotice).
class SuperPointerListener {
public:
    using HitNotice = PointerNotice<Engine::RaycastResult, Engine::GameObject*>;
    using ExitNotice = PointerNotice<Engine::GameObject*>;

    static inline HitNotice OnPointerEnterEvent;
    static inline HitNotice OnPointerHoverEvent;
    static inline ExitNotice OnPointerExitEvent;
    static inline HitNotice OnPointerDownEvent;
    static inline HitNotice OnPointerUpEvent;

    static void InvokePointerEnter(const Engine::RaycastResult& hit, Engine::GameObject* interactive) {
        OnPointerEnterEvent.Invoke(hit, interactive);
    }
    static void InvokePointerHover(const Engine::RaycastResult& hit, Engine::GameObject* interactive) {
        OnPointerHoverEvent.Invoke(hit, interactive);
    }
    static void InvokePointerExit(Engine::GameObject* previous) { OnPointerExitEvent.Invoke(previous); }
    static void InvokePointerDown(const Engine::RaycastResult& hit, Engine::GameObject* interactive) {
        OnPointerDownEvent.Invoke(hit, interactive);
    }
    static void InvokePointerUp(const Engine::RaycastResult& hit, Engine::GameObject* interactive) {
        OnPointerUpEvent.Invoke(hit, interactive);
    }
};

}  // namespace VadevFramework
