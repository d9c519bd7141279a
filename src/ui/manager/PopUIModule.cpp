/*
 * Keeps two records that change separately: m_ViewDic says which views are active, m_ViewStack
 * holds the groups to go back to. Enter and Quit change the active flag first, send the start
 * notice and then let the UIModule show or hide the view, whose completion runs the callback, the
 * focus change and the completed notice. The group calls loop over the single ones, and Pop is
 * built from both. Completions may run late, so they check m_Life before touching the module.
 */
#include "ui/manager/PopUIModule.h"

#include <algorithm>

#include "ui/manager/UIModule.h"
#include "ui/views/CountingCompletion.h"

namespace VadevFramework {

PopUIModule::PopUIModule()
    : m_UIModule(std::make_unique<UIModule>([this](int viewId) {
          if (ViewState* state = Find(viewId)) state->active = false;
      })) {}

EnterOptions PopUIModule::EnterOptionsFilter(EnterOptions filter, EnterOptions src) {
    return static_cast<EnterOptions>(static_cast<int>(src) & ~static_cast<int>(filter));
}

QuitOptions PopUIModule::QuitOptionsFilter(QuitOptions filter, QuitOptions src) {
    return static_cast<QuitOptions>(static_cast<int>(src) & ~static_cast<int>(filter));
}

QuitOptions PopUIModule::ToOptions(bool leaveStack, bool destroy) {
    QuitOptions options = leaveStack ? QuitOptions::LeaveStack : QuitOptions::None;
    return destroy ? options | QuitOptions::Destroy : options;
}

void PopUIModule::AddOnViewEnterStartEvent(OnViewSwitchDelegate listener) {
    OnViewEnterStartEvent.AddListener(std::move(listener));
}
void PopUIModule::RemoveOnViewEnterStartEvent(const OnViewSwitchDelegate& listener) {
    OnViewEnterStartEvent.RemoveListener(listener);
}
void PopUIModule::AddOnViewEnterCompletedEvent(OnViewSwitchDelegate listener) {
    OnViewEnterCompletedEvent.AddListener(std::move(listener));
}
void PopUIModule::RemoveOnViewEnterCompletedEvent(const OnViewSwitchDelegate& listener) {
    OnViewEnterCompletedEvent.RemoveListener(listener);
}
void PopUIModule::AddOnViewQuitStartEvent(OnViewSwitchDelegate listener) {
    OnViewQuitStartEvent.AddListener(std::move(listener));
}
void PopUIModule::RemoveOnViewQuitStartEvent(const OnViewSwitchDelegate& listener) {
    OnViewQuitStartEvent.RemoveListener(listener);
}
void PopUIModule::AddOnViewQuitCompletedEvent(OnViewSwitchDelegate listener) {
    OnViewQuitCompletedEvent.AddListener(std::move(listener));
}
void PopUIModule::RemoveOnViewQuitCompletedEvent(const OnViewSwitchDelegate& listener) {
    OnViewQuitCompletedEvent.RemoveListener(listener);
}

// The pointer leads into m_ViewDic, which a listener can clear or extend, so it must be fetched
// again after callbacks have run.
PopUIModule::ViewState* PopUIModule::Find(int viewId) {
    auto found =
        std::find_if(m_ViewDic.begin(), m_ViewDic.end(), [viewId](const auto& entry) { return entry.first == viewId; });
    return found == m_ViewDic.end() ? nullptr : &found->second;
}

PopUIModule::ViewState& PopUIModule::Known(int viewId) {
    if (ViewState* state = Find(viewId)) return *state;
    return m_ViewDic.emplace_back(viewId, ViewState{}).second;
}

std::optional<PopUIModule::ViewState> PopUIModule::StateOf(int viewId) const {
    for (const auto& [id, state] : m_ViewDic)
        if (id == viewId) return state;
    return std::nullopt;
}

bool PopUIModule::IsActive(int viewId) const {
    std::optional<ViewState> state = StateOf(viewId);
    return state && state->active;
}

template <class Options>
void PopUIModule::ApplyStackOptions(const IntGroup& group, Options options) {
    // For a top of 1,2 and a group of 3: push adds 3 above it, combine replaces it with 1,2,3, and
    // both together keep 1,2 and add 1,2,3 above it. On an empty stack each of them pushes the
    // group alone.
    const bool push = HasAny(options, Options::PushStack);
    const bool combine = HasAny(options, Options::CombineStackTop);
    if (!push && !combine) return;
    IntGroup top;
    if (push && combine) {
        m_ViewStack.Push(m_ViewStack.Peek(top) ? IntGroup::Combine(top, group) : group);
    } else if (combine) {
        m_ViewStack.Push(m_ViewStack.Pop(top) ? IntGroup::Combine(top, group) : group);
    } else {
        m_ViewStack.Push(group);
    }
}

// Destroy alone is enough to leave the stack. Entries equal to the group go first, then its ids
// are taken out of the others, and entries emptied by that are dropped, as Pop finds nothing to
// enter in them. Leaving 1 turns a stack of 1, then 1,2, then 3 into 2, then 3.
void PopUIModule::LeaveStack(const IntGroup& group, QuitOptions options) {
    if (!HasAny(options, QuitOptions::LeaveStack | QuitOptions::Destroy)) return;
    m_ViewStack.Delete(group);
    for (int i = m_ViewStack.Count() - 1; i >= 0; --i) {
        IntGroup rest = m_ViewStack[i] - group;
        m_ViewStack.Set(i, rest);
    }
    while (m_ViewStack.Contains(IntGroup::Empty)) m_ViewStack.Delete(IntGroup::Empty);
}

void PopUIModule::Enter(int viewId, EnterOptions options, Action callback) {
    // Comes before the active check, so entering a shown view still changes the stack; after that
    // the view is only focused, without notices.
    ApplyStackOptions(IntGroup::Get(viewId), options);
    if (IsActive(viewId)) {
        m_UIModule->Focus(viewId);
        if (callback) callback();
        return;
    }
    // Set before the notice, so a listener that enters the same view only focuses it and does not
    // start it twice.
    Known(viewId).active = true;
    OnViewEnterStartEvent.Invoke(viewId);
    auto shown = std::make_shared<bool>(false);
    bool started = false;
    try {
        started = m_UIModule->Enter(viewId, [this, life = m_Life.Watch(), viewId, callback, shown] {
            if (life.expired()) return;
            *shown = true;
            if (callback) callback();
            m_UIModule->Focus(viewId);
            OnViewEnterCompletedEvent.Invoke(viewId);
        });
    } catch (...) {
        // Rolled back so that the view can be entered again. If the completion had already begun,
        // the view is shown and stays active although something in it threw.
        if (ViewState* state = Find(viewId); state && !*shown) state->active = false;
        throw;
    }
    if (ViewState* state = Find(viewId); state && !started) state->active = false;
}

void PopUIModule::Enter(const IntGroup& viewGroup, EnterOptions options, Action callback) {
    ApplyStackOptions(viewGroup, options);
    const int count = viewGroup.Count();
    if (count == 0) return;
    Action report = CountingCompletion::Make(count, std::move(callback));
    // The group is already on the stack as a whole; with these bits left in, each view would
    // change the stack again.
    const EnterOptions each = EnterOptionsFilter(EnterOptions::PushStack | EnterOptions::CombineStackTop, options);
    for (int i = 0; i < count; ++i) Enter(viewGroup[i], each, report);
}

// A view without a record only gets the callback. An active one goes through both notices, with
// the callback on completion. An inactive one reaches the UIModule only to be destroyed, sends the
// completed notice alone, and its callback does not wait for that. The stack is changed last in
// each case.
void PopUIModule::Quit(int viewId, QuitOptions options, Action callback) {
    const bool destroy = HasAny(options, QuitOptions::Destroy);
    ViewState* state = Find(viewId);
    if (!state) {
        if (callback) callback();
    } else if (state->active) {
        state->active = false;
        OnViewQuitStartEvent.Invoke(viewId);
        m_UIModule->Quit(
            viewId,
            [this, life = m_Life.Watch(), viewId, callback] {
                if (life.expired()) return;
                if (callback) callback();
                m_UIModule->UnFocus(viewId);
                OnViewQuitCompletedEvent.Invoke(viewId);
            },
            destroy);
    } else {
        if (destroy)
            m_UIModule->Quit(
                viewId,
                [this, life = m_Life.Watch(), viewId] {
                    if (life.expired()) return;
                    m_UIModule->UnFocus(viewId);
                    OnViewQuitCompletedEvent.Invoke(viewId);
                },
                true);
        if (callback) callback();
    }
    LeaveStack(IntGroup::Get(viewId), options);
}

void PopUIModule::Quit(const IntGroup& viewGroup, QuitOptions options, Action callback) {
    Action report = CountingCompletion::Make(viewGroup.Count(), std::move(callback));
    // LeaveStack is taken out and applied below to the whole group, so an entry equal to it goes
    // as one. Destroy stays in, and with it each view also leaves the stack by itself.
    const QuitOptions each = QuitOptionsFilter(QuitOptions::LeaveStack, options);
    for (int i = 0; i < viewGroup.Count(); ++i) Quit(viewGroup[i], each, report);
    LeaveStack(viewGroup, options);
}

void PopUIModule::QuitAll(QuitOptions options) {
    std::vector<int> tempQuitList;
    // Copied, because callbacks run by Quit can change m_ViewDic during the loop.
    for (const auto& [viewId, state] : m_ViewDic) tempQuitList.push_back(viewId);
    const QuitOptions each = QuitOptionsFilter(QuitOptions::LeaveStack, options);
    for (int viewId : tempQuitList) Quit(viewId, each);
    if (HasAny(options, QuitOptions::LeaveStack | QuitOptions::Destroy)) m_ViewStack.Clear();
}

void PopUIModule::QuitAll(const IntGroup& stayViewGroup, QuitOptions options, StayOptions stayOptions) {
    std::vector<int> tempQuitList;
    for (const auto& [viewId, state] : m_ViewDic)
        if (!stayViewGroup.Contains(viewId)) tempQuitList.push_back(viewId);
    const QuitOptions each = QuitOptionsFilter(QuitOptions::LeaveStack, options);
    for (int viewId : tempQuitList) Quit(viewId, each);
    // Destroy alone does not clear the stack here: each destroyed view leaves it by itself. The
    // stay options come after the clear, so a group they push survives it.
    if (HasAny(options, QuitOptions::LeaveStack)) m_ViewStack.Clear();
    ApplyStackOptions(stayViewGroup, stayOptions);
}

void PopUIModule::QuitAll(int stayViewId, QuitOptions options, StayOptions stayOptions) {
    QuitAll(IntGroup::Get(stayViewId), options, stayOptions);
}

// False means that no view is entered or quit. When no view of the top group is active, that group
// is entered again and stays on the stack. Otherwise the top is removed and the group below takes
// over: with 1,2 under an active 2,3, only 3 is quit, then 1 is entered while 2 just gets the
// focus.
bool PopUIModule::Pop(Action callback) {
    IntGroup top;
    if (!m_ViewStack.Peek(top)) return false;
    if (top.Count() == 0) {  // nothing to go back to or to enter
        if (callback) callback();
        return false;
    }
    bool anyActive = false;
    for (int i = 0; i < top.Count(); ++i) anyActive = anyActive || IsActive(top[i]);
    if (!anyActive) {
        Enter(top, EnterOptions::None, std::move(callback));
        return true;
    }
    m_ViewStack.Pop(top);
    IntGroup next;
    if (!m_ViewStack.Peek(next)) return false;
    Quit(top - next, QuitOptions::None, [this, life = m_Life.Watch(), next, callback] {
        if (!life.expired()) Enter(next, EnterOptions::None, callback);
    });
    return true;
}

void PopUIModule::ResetStack() { m_ViewStack.Clear(); }

void PopUIModule::ResetDic() {
    m_ViewDic.clear();
    m_UIModule->ResetDic();
}

void PopUIModule::Preload(int viewId, bool instantiate) {
    // A known view is skipped, otherwise preloading one that is shown would mark it inactive.
    if (Find(viewId)) return;
    m_UIModule->Preload(viewId, instantiate);
    Known(viewId).active = false;
}

void PopUIModule::Preload(const IntGroup& viewGroup, bool instantiate) {
    for (int i = 0; i < viewGroup.Count(); ++i) Preload(viewGroup[i], instantiate);
}

void PopUIModule::UnFocus(int viewId) { m_UIModule->UnFocus(viewId); }

void PopUIModule::UnFocus(const IntGroup& viewGroup) {
    for (int i = 0; i < viewGroup.Count(); ++i) UnFocus(viewGroup[i]);
}

}  // namespace VadevFramework
