#pragma once

#include <functional>

#include "engine/base/Value.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CallbackEvent.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace VadevFramework {

// A button whose tap is a tap on the touch pad (or a joystick click) while
// the ray rests on it. While the ray is over it, it listens to the touch
// pad's simple tap and touch start and to the view event JoyClick, and it
// sends SpaceRayTap true on entering and false on leaving. The press mark
// (m_OldTapID) is the element's instance id once a press (the input
// module's pointer down, or JoyClick) started on it since the ray entered,
// and 0 otherwise. A tap on a button that does not take input does nothing;
// with a main tap action set and no press mark it does nothing at all;
// otherwise the main tap action runs, then the extra ones. Disabling drops
// the subscriptions but keeps the press mark and sends nothing. Main
// thread only.
class UIOnHoverTap : public Engine::Button {
public:
    using Action = std::function<void()>;

    UIOnHoverTap() = default;

    void SetTapEvent(Action action) { m_TapEvent = std::move(action); }
    void AddTapEvent(Engine::EventAction<> action) { m_AddTapEvent.AddListener(std::move(action)); }
    void RemoveTapEvent(const Engine::EventAction<>& action) { m_AddTapEvent.RemoveListener(action); }
    void SetTouchStartEvent(Action action) { m_TouchStartEvent = std::move(action); }
    int OldTapID() const { return m_OldTapID; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    // The main tap action; screens also write it directly.
    Action m_TapEvent;

protected:
    void OnDisable() override;

private:
    void OnTap();
    void OnTouchStart();
    void OnJoyClick(int key, const Engine::ObjectArray& param);
    void Subscribe();
    void Unsubscribe();

    Engine::CallbackEvent<> m_AddTapEvent;
    Action m_TouchStartEvent;
    int m_OldTapID = 0;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
