/*
 * Turns the keyboard's four notices into calls of one callback that gets the text, the caret,
 * whether the keyboard is open and whether the input is complete. Register attaches the listeners
 * and comes before ShowKeyboard, as without a callback nothing is reported. A notice first updates
 * the stored text or flag it concerns, if any, and then goes through Report.
 */
#include "ui/keyboard/PyloKeyboardHandler.h"

namespace VadevFramework {
namespace {

using KeyboardModule::Keyboard;
using TextListener = Engine::Delegate<void(const std::string&)>;
using CaretListener = Engine::Delegate<void(int)>;
using Listener = Engine::Delegate<void()>;

}  // namespace

// The listeners are bound to this object's address, so they must not outlive it.
PyloKeyboardHandler::~PyloKeyboardHandler() { Unsubscribe(); }

void PyloKeyboardHandler::Register(KeyboardAction action) {
    m_Act = std::move(action);
    // A repeated Register first drops the old listeners, so that each notice still reports once.
    Unsubscribe();
    Keyboard& keyboard = Keyboard::Instance();
    m_Keyboard = Engine::Ref<Keyboard>(&keyboard);
    keyboard.OnTextUpdated.AddListener(TextListener::Bind<&PyloKeyboardHandler::UpdateTxt>(this));
    keyboard.OnCaretPosUpdate.AddListener(CaretListener::Bind<&PyloKeyboardHandler::UpdateCaretPos>(this));
    keyboard.OnTextSubmitted.AddListener(Listener::Bind<&PyloKeyboardHandler::OnEnterDown>(this));
    keyboard.OnClosed.AddListener(Listener::Bind<&PyloKeyboardHandler::OnClose>(this));
}

void PyloKeyboardHandler::ShowKeyboard(const std::string& msg, int index) {
    // Set before the keyboard is presented, so a notice raised while it opens already reports it
    // as open.
    m_Flag = true;
    m_Complete = false;
    Keyboard& keyboard = Keyboard::Instance();
    keyboard.PresentKeyboard(msg, KeyboardModule::LayoutType::Alpha);
    keyboard.UpdateCaretPosition(index);
}

void PyloKeyboardHandler::UnRegister() {
    m_Act = nullptr;
    m_Flag = false;
    m_Complete = false;
    m_Msg = std::string();
    Unsubscribe();
}

void PyloKeyboardHandler::Unsubscribe() {
    Keyboard* keyboard = m_Keyboard.Get();
    m_Keyboard = Engine::Ref<Keyboard>();
    if (!keyboard) return;
    keyboard->OnTextUpdated.RemoveListener(TextListener::Bind<&PyloKeyboardHandler::UpdateTxt>(this));
    keyboard->OnCaretPosUpdate.RemoveListener(CaretListener::Bind<&PyloKeyboardHandler::UpdateCaretPos>(this));
    keyboard->OnTextSubmitted.RemoveListener(Listener::Bind<&PyloKeyboardHandler::OnEnterDown>(this));
    keyboard->OnClosed.RemoveListener(Listener::Bind<&PyloKeyboardHandler::OnClose>(this));
}

int PyloKeyboardHandler::KeyboardCaret() const {
    Keyboard* keyboard = m_Keyboard.Get();
    SystemInputField* line = keyboard ? keyboard->InputField.Get() : nullptr;
    return line ? line->caretPosition() : 0;
}

void PyloKeyboardHandler::Report(int caret) {
    if (!m_Act) return;
    // Copied: the callback may unregister, which clears m_Act and m_Msg.
    KeyboardAction act = m_Act;
    // value_or passes a copy, so the text stays valid when the callback unregisters.
    act(m_Msg.value_or(std::string()), caret, m_Flag, m_Complete);
}

void PyloKeyboardHandler::UpdateTxt(const std::string& msg) {
    m_Msg = msg;
    // A caret at 2 is reported as 3 here, while the other notices report 2.
    Report(KeyboardCaret() + 1);
}

void PyloKeyboardHandler::UpdateCaretPos(int) { Report(KeyboardCaret()); }

void PyloKeyboardHandler::OnEnterDown() {
    m_Complete = true;
    Report(KeyboardCaret());
}

void PyloKeyboardHandler::OnClose() {
    m_Flag = false;
    Report(KeyboardCaret());
}

}  // namespace VadevFramework
