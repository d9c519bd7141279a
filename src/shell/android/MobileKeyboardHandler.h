#pragma once

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/keyboard/IKeyboardHandler.h"

namespace Nimbo {

// The phone's own on-screen keyboard as a text field's keyboard: showing it
// sends "SHOW_KEYBOARD" to the Android side, and what the wearer types comes
// back as the KeyBoardInput event ("INPUT_STRING", "INPUT_COMPLETE"), which
// it hands to the registered callback. It listens on the bus only while a
// callback is registered, and stops listening when it is destroyed. Main
// thread only.
class MobileKeyboardHandler : public VadevFramework::IKeyboardHandler {
public:
    MobileKeyboardHandler() = default;
    MobileKeyboardHandler(const MobileKeyboardHandler&) = delete;
    MobileKeyboardHandler& operator=(const MobileKeyboardHandler&) = delete;

    void ShowKeyboard(const std::string& msg, int index) override;
    void Register(VadevFramework::KeyboardAction action) override;
    void UnRegister() override;

private:
    // [text, caret index, shown, complete]; fewer parameters are ignored.
    void OnReceiveKeyBoardMsg(int key, const Engine::ObjectArray& param);

    VadevFramework::KeyboardAction m_Act;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
