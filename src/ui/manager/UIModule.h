#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/LifetimeToken.h"
#include "ui/manager/IUIModule.h"
#include "ui/views/IView.h"

namespace VadevFramework {

// Holds the view objects by view id (m_UIDic) from the end of their
// creation, or of a preload that instantiates them, until they are quit
// with destroy. A view is made on first entry from the container: IView
// registered under the view id. Focus, UnFocus and Quit of an id that is
// not held do nothing (a quit's callback then never runs).
//
// While a view's creation is under way (its template loads over frames)
// the id is pending, and the last call decides what happens on arrival:
// after an Enter the view is stored and shown with that entry's callback;
// after a Quit it is stored hidden, destroyed too when asked, and the
// quits' callbacks run; a later Enter cancels earlier quits (their
// callbacks never run) as a later Quit drops the entry's callback, just as
// an animated view drops the completion of the animation it cuts short.
// A second Enter or a Preload while pending starts nothing new. A creation
// that fails drops its completion uncalled (a template that cannot load
// over frames raises inside the load and never arrives): once the last copy
// of it is gone the id is no longer pending, the waiting quits' callbacks
// run, and when an Enter was waiting the CreateFailed notice names the id.
// ResetDic forgets held and pending views alike; a forgotten creation,
// when it ends, leaves its view where it is. The view objects are kept
// alive while their completions run; completions that arrive after this
// module is gone fall silent. Main thread only.
class UIModule : public IUIModule {
public:
    using CreateFailed = std::function<void(int viewId)>;

    explicit UIModule(CreateFailed onCreateFailed = {}) : m_OnCreateFailed(std::move(onCreateFailed)) {}

    bool Enter(int viewId, Action callback) override;
    void Focus(int viewId) override;
    void UnFocus(int viewId) override;
    void Quit(int viewId, Action callback, bool destroy) override;
    // Quits every view held now, with one completion for them all (at once when none is held).
    void QuitAll(Action callback, bool destroy) override;
    void Preload(int viewId, bool instantiate) override;
    void ResetDic() override;

    std::shared_ptr<IView> operator[](int viewId) const override;
    void Set(int viewId, std::shared_ptr<IView> view);

private:
    struct Pending {
        std::shared_ptr<IView> view;
        bool show = false;
        Action enterCallback;
        bool destroy = false;
        std::vector<Action> quitCallbacks;
    };

    std::shared_ptr<IView> Resolve(int viewId) const;
    // Starts the pending record's creation; `start` tells the view to load with the arrival as its completion.
    template <class Start>
    void StartPending(int viewId, const std::shared_ptr<Pending>& pending, Start start);
    void Arrive(int viewId, const std::shared_ptr<Pending>& pending);
    // The creation dropped its completion; called while that completion is destroyed, so it never throws.
    void Fail(int viewId, const std::shared_ptr<Pending>& pending) noexcept;

    std::map<int, std::shared_ptr<IView>> m_UIDic;
    std::map<int, std::shared_ptr<Pending>> m_Pending;
    CreateFailed m_OnCreateFailed;
    Engine::LifetimeToken m_Life;
};

}  // namespace VadevFramework
