/*
 * Links a text field to the phone's keyboard. ShowKeyboard only sends the request; the typed text
 * arrives as a bus event, so a caller that wants it must also call Register. The event's
 * parameters are checked by type and then handed to the stored callback.
 */
#include "shell/android/MobileKeyboardHandler.h"

#include "framework/events/ids/AndroidEventID.h"
#include "framework/util/UniError.h"
#include "shell/android/AndroidUtils.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;

}  // namespace

// A bridge failure is not caught here and reaches the caller.
void MobileKeyboardHandler::ShowKeyboard(const std::string& msg, int index) {
    AndroidUtils::ShowKeyBoard(msg, index, true);
}

void MobileKeyboardHandler::Register(VadevFramework::KeyboardAction action) {
    // A second Register replaces the earlier callback; one is held at a time.
    m_Act = std::move(action);
    m_Listeners.Register(AndroidEventID::KeyBoardInput,
                         OnEvent::Bind<&MobileKeyboardHandler::OnReceiveKeyBoardMsg>(this));
}

void MobileKeyboardHandler::UnRegister() {
    m_Act = nullptr;
    m_Listeners.UnRegister(AndroidEventID::KeyBoardInput,
                           OnEvent::Bind<&MobileKeyboardHandler::OnReceiveKeyBoardMsg>(this));
}

void MobileKeyboardHandler::OnReceiveKeyBoardMsg(int, const Engine::ObjectArray& param) {
    // Parameters past the fourth are ignored, and an event without a callback is dropped without a
    // log line.
    if (param.size() < 4 || !m_Act) return;
    const std::string* text = param[0].As<std::string>();
    const int* index = param[1].As<int>();
    const bool* flag = param[2].As<bool>();
    const bool* complete = param[3].As<bool>();
    // As gives null for a wrong type, so one bad parameter rejects the whole event and the
    // callback never gets a partial one.
    if (!text || !index || !flag || !complete) {
        VadevFramework::UniError::Log("MobileKeyboardHandler", "OnReceiveKeyBoardMsg",
                                      "the parameters are not (text, int, bool, bool)");
        return;
    }
    // Copied: the callback may unregister, which clears m_Act.
    VadevFramework::KeyboardAction act = m_Act;
    act(*text, *index, *flag, *complete);
}

}  // namespace Nimbo
