#pragma once

#include <memory>

#include "framework/core/Container.h"
#include "ui/views/ViewBaseCore.h"

namespace VadevFramework {

// The base of every screen's view, loaded from its own template and shown
// and hidden through a canvas group (ViewBaseCore has the rules). TPresenter
// is the screen's presenter interface: each view object gets a new one from
// the container (Container::Resolve<TPresenter>()), resolved and installed
// when the view is first used (asked for its presenter, created, preloaded,
// shown, ...), since a constructor cannot yet hand out the finished view.
// Setting a presenter uninstalls the old one, which then no longer points
// at this view; a value that is not a TPresenter stores none.
//
//   class ToastView : public ViewBase<IToastPresenter>, public IToastView {
//   protected:
//       void OnCreate() override { m_Text = FindPart<Engine::Text>("Bg/Text"); }
//   };
//
// Main thread only.
template <class TPresenter>
class ViewBase : public ViewBaseCore {
public:
    ~ViewBase() override {
        if (m_Presenter && m_Presenter->View() == static_cast<IView*>(this)) m_Presenter->SetView(nullptr);
    }

    std::shared_ptr<IPresenter> Presenter() const final {
        Settle();
        return m_Presenter;
    }
    void SetPresenter(std::shared_ptr<IPresenter> presenter) final {
        m_PresenterSettled = true;
        if (m_Presenter) {
            m_Presenter->Uninstall();
            if (m_Presenter->View() == static_cast<IView*>(this)) m_Presenter->SetView(nullptr);
        }
        m_Presenter = std::dynamic_pointer_cast<TPresenter>(std::move(presenter));
        if (!m_Presenter) return;
        m_Presenter->SetView(this);
        m_Presenter->Install();
    }

protected:
    ViewBase() = default;

    IPresenter* HookPresenter() const final {
        Settle();
        return m_Presenter.get();
    }

    mutable std::shared_ptr<TPresenter> m_Presenter;

private:
    void Settle() const {
        if (!m_PresenterSettled) const_cast<ViewBase*>(this)->SetPresenter(Container::Resolve<TPresenter>());
    }

    mutable bool m_PresenterSettled = false;
};

}  // namespace VadevFramework
