/*
 * Hands every view operation to the one PopUIModule made in the constructor, adding no checks,
 * state or rules of its own, so a change in behaviour belongs in that module.
 */
#include "ui/manager/UIManager.h"

namespace VadevFramework {

// Listeners come by value and are moved on, so this layer adds no further copy of what they
// capture; removal only passes a reference along.
void UIManager::AddOnViewEnterStartEvent(OnViewSwitchDelegate listener) {
    m_Module->AddOnViewEnterStartEvent(std::move(listener));
}
void UIManager::RemoveOnViewEnterStartEvent(const OnViewSwitchDelegate& listener) {
    m_Module->RemoveOnViewEnterStartEvent(listener);
}
void UIManager::AddOnViewEnterCompletedEvent(OnViewSwitchDelegate listener) {
    m_Module->AddOnViewEnterCompletedEvent(std::move(listener));
}
void UIManager::RemoveOnViewEnterCompletedEvent(const OnViewSwitchDelegate& listener) {
    m_Module->RemoveOnViewEnterCompletedEvent(listener);
}
void UIManager::AddOnViewQuitStartEvent(OnViewSwitchDelegate listener) {
    m_Module->AddOnViewQuitStartEvent(std::move(listener));
}
void UIManager::RemoveOnViewQuitStartEvent(const OnViewSwitchDelegate& listener) {
    m_Module->RemoveOnViewQuitStartEvent(listener);
}
void UIManager::AddOnViewQuitCompletedEvent(OnViewSwitchDelegate listener) {
    m_Module->AddOnViewQuitCompletedEvent(std::move(listener));
}
void UIManager::RemoveOnViewQuitCompletedEvent(const OnViewSwitchDelegate& listener) {
    m_Module->RemoveOnViewQuitCompletedEvent(listener);
}

// When the caller gives no callback, the declaration's default supplies an empty Action, which is
// passed on like any other.
void UIManager::Enter(int viewId, EnterOptions options, Action callback) {
    m_Module->Enter(viewId, options, std::move(callback));
}
void UIManager::Enter(const IntGroup& viewGroup, EnterOptions options, Action callback) {
    m_Module->Enter(viewGroup, options, std::move(callback));
}
// False does not mean that nothing changed: with a single group on the stack, the module removes
// that group and still returns false.
bool UIManager::Pop(Action callback) { return m_Module->Pop(std::move(callback)); }
void UIManager::Quit(int viewId, QuitOptions options, Action callback) {
    m_Module->Quit(viewId, options, std::move(callback));
}
void UIManager::Quit(const IntGroup& viewGroup, QuitOptions options, Action callback) {
    m_Module->Quit(viewGroup, options, std::move(callback));
}
void UIManager::QuitAll(QuitOptions options) { m_Module->QuitAll(options); }
// The two option sets act on different views: options on those being quit, stayOptions on the
// group that remains. With stay group 24, None and PushStack, the other known views quit without
// being destroyed, then 24 is pushed.
void UIManager::QuitAll(const IntGroup& stayViewGroup, QuitOptions options, StayOptions stayOptions) {
    m_Module->QuitAll(stayViewGroup, options, stayOptions);
}
void UIManager::QuitAll(int stayViewId, QuitOptions options, StayOptions stayOptions) {
    m_Module->QuitAll(stayViewId, options, stayOptions);
}
void UIManager::ResetStack() { m_Module->ResetStack(); }
void UIManager::ResetDic() { m_Module->ResetDic(); }
void UIManager::Preload(int viewId, bool instantiate) { m_Module->Preload(viewId, instantiate); }
void UIManager::Preload(const IntGroup& viewGroup, bool instantiate) { m_Module->Preload(viewGroup, instantiate); }
void UIManager::UnFocus(int viewId) { m_Module->UnFocus(viewId); }
void UIManager::UnFocus(const IntGroup& viewGroup) { m_Module->UnFocus(viewGroup); }

}  // namespace VadevFramework
