/*
 * Owns the key watcher, registers Escape with it and forwards its release to the event bus.
 */
#include "ui/input/KeycodeInputModule.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "ui/input/KeycodeInputter.h"

namespace VadevFramework {

void KeycodeInputModule::Initialized() {
    m_KeyboardInputter = std::make_unique<KeycodeInputter>();
    // The callbacks are begin, end and press; only end is given, so holding Escape sends nothing.
    m_KeyboardInputter->RegisterKeycodeMonitor(Engine::KeyCode::Escape, nullptr, &KeycodeInputModule::OnClickEsc,
                                               nullptr);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void KeycodeInputModule::LateUpdate() {
    // The inputter does not exist until Initialized has run.
    if (m_KeyboardInputter) m_KeyboardInputter->Update();
}

void KeycodeInputModule::OnClickEsc() { EventSystemManager::Instance().Send(AndroidEventID::BackBtnDown); }

}  // namespace VadevFramework
