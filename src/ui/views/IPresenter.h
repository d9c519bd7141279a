#pragma once

namespace VadevFramework {

class IView;

// A screen's behaviour, told by its view what happens to it: installed
// when it becomes the view's presenter and uninstalled when it stops being
// it, and the hooks of the view's life in between. Its View is the view it
// belongs to, not owned (the view owns its presenter). A screen's own
// presenter interface extends this one virtually:
//
//   class IToastPresenter : public virtual IPresenter { ... };
class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual IView* View() const = 0;
    virtual void SetView(IView* view) = 0;
    virtual void Install() = 0;
    virtual void Uninstall() = 0;
    virtual void OnCreateCompleted() = 0;
    virtual void OnShowStart() = 0;
    virtual void OnShowCompleted() = 0;
    virtual void OnHideStart() = 0;
    virtual void OnHideCompleted() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnFocus() = 0;
    virtual void OnUnFocus() = 0;
};

}  // namespace VadevFramework
