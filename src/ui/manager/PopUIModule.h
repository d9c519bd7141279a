#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/LifetimeToken.h"
#include "ui/manager/IPopUIModule.h"
#include "ui/manager/IUIModule.h"
#include "ui/manager/SpecialStack.h"

namespace VadevFramework {

// The view manager's state and rules: for every view id it has met
// (m_ViewDic, in the order the ids became known) whether the view is
// entered, and the view stack of view groups (m_ViewStack, the group the
// wearer is in on top); the views themselves are held by m_UIModule.
//
// Stack options for a group G: PushStack pushes G; CombineStackTop replaces
// the top T by T + G (IntGroup::Combine); both push T + G above T; an empty
// stack gets G. Leaving the stack (LeaveStack or Destroy) deletes the lowest
// entry equal to G and takes G's ids out of every other entry; entries left
// empty are dropped.
//
// Enter of an entered view only focuses it and calls back at once; of any
// other it marks the view entered, raises the enter-start notice and has it
// shown; once shown: the callback, focus, the enter-completed notice. A view
// id that nothing resolves (the container logs it) is left not entered, and
// so is one whose creation throws (the exception goes on to the caller) or
// fails over frames (its template does not load; the view holder tells).
// Quit of an entered view marks it not entered, raises the quit-start
// notice and has it hidden (and destroyed with Destroy); once hidden: the
// callback, unfocus, the quit-completed notice. Quitting an unknown or a
// not entered view calls back at once (destroying a held one with Destroy).
// A group's callback runs once, when every view of it has completed; a quit
// of an empty group completes at once, an entry of one never does. Pop
// returns to the group under the top: it quits the views of the top that
// the group below lacks, then enters that group.
//
// Completions may run on a later frame; those arriving after the module is
// gone fall silent. Main thread only.
class PopUIModule : public IPopUIModule {
public:
    struct ViewState {
        bool active = false;
    };

    PopUIModule();

    static EnterOptions EnterOptionsFilter(EnterOptions filter, EnterOptions src);
    static QuitOptions QuitOptionsFilter(QuitOptions filter, QuitOptions src);
    static QuitOptions ToOptions(bool leaveStack, bool destroy);

    void AddOnViewEnterStartEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewEnterStartEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewEnterCompletedEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewEnterCompletedEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewQuitStartEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewQuitStartEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewQuitCompletedEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewQuitCompletedEvent(const OnViewSwitchDelegate& listener) override;

    void Enter(int viewId, EnterOptions options = EnterOptions::None, Action callback = {}) override;
    void Enter(const IntGroup& viewGroup, EnterOptions options = EnterOptions::None, Action callback = {}) override;
    // False when the stack is empty, or when it held one entry, which is
    // then popped with its views left as they are, or when the top entry is
    // an empty group, which stays and whose pop calls back at once.
    bool Pop(Action callback = {}) override;
    void Quit(int viewId, QuitOptions options = QuitOptions::None, Action callback = {}) override;
    void Quit(const IntGroup& viewGroup, QuitOptions options = QuitOptions::None, Action callback = {}) override;
    // Quits every known view; LeaveStack or Destroy empty the stack.
    void QuitAll(QuitOptions options = QuitOptions::None) override;
    // Quits every known view but the stay group's; only LeaveStack empties
    // the stack; then the stay options apply to the stay group.
    void QuitAll(const IntGroup& stayViewGroup, QuitOptions options, StayOptions stayOptions) override;
    void QuitAll(int stayViewId, QuitOptions options, StayOptions stayOptions) override;
    void ResetStack() override;
    // Forgets every known and held view; nothing is hidden or destroyed.
    void ResetDic() override;
    // An unknown view becomes known, not entered; a known one is left alone.
    void Preload(int viewId, bool instantiate) override;
    void Preload(const IntGroup& viewGroup, bool instantiate) override;
    void UnFocus(int viewId) override;
    void UnFocus(const IntGroup& viewGroup) override;

    const SpecialStack<IntGroup>& ViewStack() const { return m_ViewStack; }
    // None for a view id not known.
    std::optional<ViewState> StateOf(int viewId) const;
    // Every known view id with its state, in the order the ids became known.
    const std::vector<std::pair<int, ViewState>>& ViewDic() const { return m_ViewDic; }
    // The view object held under the id, or null.
    std::shared_ptr<IView> HeldView(int viewId) const { return (*m_UIModule)[viewId]; }

private:
    ViewState* Find(int viewId);
    ViewState& Known(int viewId);
    bool IsActive(int viewId) const;
    template <class Options>
    void ApplyStackOptions(const IntGroup& group, Options options);
    void LeaveStack(const IntGroup& group, QuitOptions options);

    std::unique_ptr<IUIModule> m_UIModule;
    SpecialStack<IntGroup> m_ViewStack;
    std::vector<std::pair<int, ViewState>> m_ViewDic;
    Engine::CallbackEvent<int> OnViewEnterStartEvent;
    Engine::CallbackEvent<int> OnViewEnterCompletedEvent;
    Engine::CallbackEvent<int> OnViewQuitStartEvent;
    Engine::CallbackEvent<int> OnViewQuitCompletedEvent;
    Engine::LifetimeToken m_Life;
};

}  // namespace VadevFramework
