#pragma once

#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace VadevFramework {

// The base of every screen's presenter: every hook is empty. TView is the
// screen's view interface; m_View is the view when it is a TView (set by
// the view itself), else null. Screens override the hooks they need and
// call the base hook first: OnCreateCompleted for one-time wiring of the
// view's widgets, OnShowStart to refresh and to register listeners,
// OnHideStart to remove them, OnDestroy to release what they hold. A
// presenter registers its bus listeners through m_Listeners, which
// unregisters whatever is still registered when the presenter goes, so a
// presenter dropped without its hide or destruction is called by nothing.
// Fields
// marked in DeclareAutoBuild are filled by the container when it builds
// the presenter.
//
//   class ToastPresenter : public PresenterBase<IToastView>, public IToastPresenter { ... };
//
// Main thread only.
template <class TView>
class PresenterBase : public virtual IPresenter, public IAutoBuild {
public:
    IView* View() const final { return m_View; }
    void SetView(IView* view) final { m_View = dynamic_cast<TView*>(view); }

    void Install() override {}
    void Uninstall() override {}
    void OnCreateCompleted() override {}
    void OnDestroy() override {}
    void OnHideCompleted() override {}
    void OnHideStart() override {}
    void OnShowCompleted() override {}
    void OnShowStart() override {}
    void OnFocus() override {}
    void OnUnFocus() override {}

protected:
    TView* m_View = nullptr;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
