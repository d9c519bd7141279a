/*
 * Polls the stick and the buttons once per call of OnUpdate. The stick state is compared with that
 * of the previous call to choose which stick event to raise; button presses go out afterwards as
 * messages on the event bus.
 */
#include "ui/input/JoyStickHandle.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {

using Engine::Input;
using Engine::KeyCode;

void JoyStickHandle::OnUpdate() {
    // The product also decides whether the stick is at rest: a frame time of 0 gives 0 on both
    // axes and counts as a release.
    m_Horizontal = Input::GetAxisRaw(m_HorKey) * Engine::Time::deltaTime();
    m_Vertical = Input::GetAxisRaw(m_VerKey) * Engine::Time::deltaTime();
    bool moving = GetJoyStickActive();
    if (moving) {
        if (m_Active)
            OnJoySitckMove.Invoke();
        else
            OnJoyStickMoveStart.Invoke();
    } else if (m_Active) {
        OnJoyStickMoveUp.Invoke();
    }
    // Stored only after the branches above, which need the previous frame's value to tell a start
    // from a further move.
    m_Active = moving;
    ReadButtons();
}

void JoyStickHandle::ReadButtons() const {
    EventSystemManager& bus = EventSystemManager::Instance();
    // One condition for all four keys, so several pressed in the same frame make a single tap.
    if (Input::GetKeyDown(KeyCode::JoystickButton0) || Input::GetKeyDown(KeyCode::RightShift) ||
        Input::GetKeyDown(KeyCode::JoystickButton8) || Input::GetKeyDown(KeyCode::JoystickButton7)) {
        TouchEventController& touch = TouchEventController::Instance();
        if (touch.OnSimpleTap.ListenerCount() > 0) {
            bus.Send(ViewEventID::JoyClick);
            touch.OnSimpleTap.Invoke();
        }
        bus.Send(PointerRayEventID::OnSimpleTap);
    }
    if (Input::GetKeyDown(KeyCode::JoystickButton1) || Input::GetKeyDown(KeyCode::LeftShift))
        bus.Send(AndroidEventID::BackBtnDown);
    if (Input::GetKeyDown(KeyCode::LeftAlt)) bus.Send(AndroidEventID::HomeBtnDown);
}

}  // namespace VadevFramework
