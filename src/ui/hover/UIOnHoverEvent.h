#pragma once

#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// Runs its enter actions when the ray enters its element and its exit
// actions when the ray leaves. Interactive reads the interactable flag of
// the selectable found on the object at wake (true without one). Main
// thread only.
class UIOnHoverEvent : public Engine::MonoBehaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    using Action = Engine::EventAction<>;

    UIOnHoverEvent() = default;

    // Replaces both lists with the one action each (an empty one clears).
    void SetAction(Action enter, Action exit);
    // Appends to both lists.
    void AddAction(Action enter, Action exit);
    bool Interactive() const;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    Engine::CallbackEvent<> m_EnterEvent;
    Engine::CallbackEvent<> m_ExitEvent;
    Engine::Ref<Engine::Selectable> m_Selectable;
};

}  // namespace VadevFramework
