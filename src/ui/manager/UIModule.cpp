/*
 * Creates, shows, hides and drops views by id, keeping a record per id while a creation runs and
 * the view itself afterwards. Enter and an instantiating Preload give a new record to
 * StartPending, whose completion ends in Arrive when it is called or in Fail when it is dropped
 * uncalled. Calls made meanwhile only rewrite the record, which is acted on at that end.
 * Completions may outlive the module, so they test m_Life before touching it.
 */
#include "ui/manager/UIModule.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "ui/views/CountingCompletion.h"

namespace VadevFramework {

// Looks up with find because the map's own operator[] would insert a null view for an unknown id.
std::shared_ptr<IView> UIModule::operator[](int viewId) const {
    auto held = m_UIDic.find(viewId);
    return held == m_UIDic.end() ? nullptr : held->second;
}

void UIModule::Set(int viewId, std::shared_ptr<IView> view) { m_UIDic[viewId] = std::move(view); }

std::shared_ptr<IView> UIModule::Resolve(int viewId) const { return Container::Resolve<IView>(viewId); }

// False only when nothing resolves, and the callback is then dropped uncalled; true does not yet
// mean the view is shown.
bool UIModule::Enter(int viewId, Action callback) {
    if (std::shared_ptr<IView> view = (*this)[viewId]) {
        view->Show(std::move(callback));
        return true;
    }
    if (auto pending = m_Pending.find(viewId); pending != m_Pending.end()) {
        // Every field a Quit may have set is put back: after Quit(7, destroy) and then Enter(7),
        // show is true and destroy false, so the arriving view is shown and kept.
        Pending& record = *pending->second;
        record.show = true;
        record.enterCallback = std::move(callback);
        record.destroy = false;
        record.quitCallbacks.clear();
        return true;
    }
    std::shared_ptr<IView> view = Resolve(viewId);
    if (!view) return false;
    auto pending = std::make_shared<Pending>();
    pending->view = view;
    pending->show = true;
    pending->enterCallback = std::move(callback);
    StartPending(viewId, pending, [&view](Action arrive) { view->Create(std::move(arrive)); });
    return true;
}

void UIModule::Preload(int viewId, bool instantiate) {
    if (m_UIDic.contains(viewId) || m_Pending.contains(viewId)) return;
    std::shared_ptr<IView> view = Resolve(viewId);
    if (!view) return;
    // Nothing is recorded on this path, so a later Enter resolves the id again.
    if (!instantiate) {
        view->Preload({}, false);
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->view = view;
    StartPending(viewId, pending, [&view](Action arrive) { view->Preload(std::move(arrive), true); });
}

namespace {

// Shared by every copy of a creation's completion: when the last copy goes
// before the completion has run, the creation has failed.
class DropWatch {
public:
    explicit DropWatch(std::function<void()> dropped) : m_Dropped(std::move(dropped)) {}
    ~DropWatch() {
        if (m_Dropped) m_Dropped();
    }
    DropWatch(const DropWatch&) = delete;
    DropWatch& operator=(const DropWatch&) = delete;
    void Disarm() { m_Dropped = nullptr; }

private:
    std::function<void()> m_Dropped;
};

}  // namespace

template <class Start>
void UIModule::StartPending(int viewId, const std::shared_ptr<Pending>& pending, Start start) {
    // Recorded before start runs, since a creation may complete at once and Arrive ignores a
    // completion whose record is not in the map.
    m_Pending[viewId] = pending;
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    auto watch = std::make_shared<DropWatch>([this, life, viewId, pending] {
        if (!life.expired()) Fail(viewId, pending);
    });
    try {
        // The watch is moved in so that only copies of the completion keep it alive; a reference
        // left here would delay noticing a drop.
        start([this, life, viewId, pending, watch = std::move(watch)] {
            watch->Disarm();
            if (!life.expired()) Arrive(viewId, pending);
        });
    } catch (...) {
        // Unwinding may already have let Fail settle the record. If a copy of the completion
        // survives elsewhere, erasing the record here turns its later end into a no-op.
        auto still = m_Pending.find(viewId);
        if (still != m_Pending.end() && still->second == pending) m_Pending.erase(still);
        throw;
    }
}

void UIModule::Arrive(int viewId, const std::shared_ptr<Pending>& pending) {
    auto found = m_Pending.find(viewId);
    // Compares records, not just ids: after ResetDic and a new Enter, the same id belongs to a
    // newer creation that this one must not settle.
    if (found == m_Pending.end() || found->second != pending) return;  // forgotten meanwhile
    m_Pending.erase(found);
    std::shared_ptr<IView> view = pending->view;
    m_UIDic[viewId] = view;
    if (pending->show) {
        view->Show(std::move(pending->enterCallback));
        return;
    }
    view->SetActive(false);
    if (pending->destroy) {
        view->Destroy();
        // Erases only this view's entry, so a view stored under the id while Destroy ran is kept.
        if ((*this)[viewId] == view) m_UIDic.erase(viewId);
    }
    // The record has already left m_Pending, so a callback that quits this id again cannot grow
    // the list being walked.
    for (const Action& callback : pending->quitCallbacks)
        if (callback) callback();
}

void UIModule::Fail(int viewId, const std::shared_ptr<Pending>& pending) noexcept {
    auto found = m_Pending.find(viewId);
    if (found == m_Pending.end() || found->second != pending) return;  // forgotten or already settled
    m_Pending.erase(found);
    Engine::Debug::LogError("UIModule: the view of id " + std::to_string(viewId) + " could not be created");
    pending->enterCallback = nullptr;
    std::vector<Action> quits = std::move(pending->quitCallbacks);
    // This can run in DropWatch's destructor during unwinding, so exceptions from the callbacks
    // are logged here and go no further.
    try {
        if (pending->show && m_OnCreateFailed) m_OnCreateFailed(viewId);
        for (const Action& callback : quits)
            if (callback) callback();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    } catch (...) {
        Engine::Debug::LogError("UIModule: a quit callback threw an exception that is not a std::exception");
    }
}

void UIModule::Focus(int viewId) {
    if (std::shared_ptr<IView> view = (*this)[viewId]) view->Focus();
}

void UIModule::UnFocus(int viewId) {
    if (std::shared_ptr<IView> view = (*this)[viewId]) view->UnFocus();
}

void UIModule::Quit(int viewId, Action callback, bool destroy) {
    if (std::shared_ptr<IView> view = (*this)[viewId]) {
        view->Hide([this, life = m_Life.Watch(), viewId, view, callback, destroy] {
            if (life.expired()) return;
            // Erased before the callback runs, so a callback that enters the id again starts a new
            // creation.
            if (destroy) {
                view->Destroy();
                if ((*this)[viewId] == view) m_UIDic.erase(viewId);
            }
            if (callback) callback();
        });
        return;
    }
    if (auto pending = m_Pending.find(viewId); pending != m_Pending.end()) {
        Pending& record = *pending->second;
        record.show = false;
        record.enterCallback = nullptr;
        // Once asked for, destruction sticks across further quits: true followed by false stays
        // true until an Enter clears it.
        record.destroy = record.destroy || destroy;
        record.quitCallbacks.push_back(std::move(callback));
    }
}

void UIModule::QuitAll(Action callback, bool destroy) {
    // Ids are copied first because a Hide that completes at once may erase from m_UIDic, which
    // would break a loop over the map.
    std::vector<int> held;
    for (const auto& [viewId, view] : m_UIDic) held.push_back(viewId);
    Action report = CountingCompletion::Make(static_cast<int>(held.size()), std::move(callback));
    for (int viewId : held) Quit(viewId, report, destroy);
}

void UIModule::ResetDic() {
    m_UIDic.clear();
    m_Pending.clear();
}

}  // namespace VadevFramework
