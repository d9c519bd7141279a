#pragma once

#include <memory>

#include "ui/views/Action.h"
#include "ui/views/IParentNode.h"

namespace VadevFramework {

class IPresenter;

// A screen as the view manager drives it: created once from its template,
// shown and hidden any number of times, focused and unfocused between,
// destroyed at the end. Each completion callback runs once, when the
// operation has finished, possibly on a later frame. A screen's own view
// interface extends this one virtually:
//
//   class IToastView : public virtual IView { ... };
class IView : public virtual IParentNode {
public:
    virtual std::shared_ptr<IPresenter> Presenter() const = 0;
    virtual void SetPresenter(std::shared_ptr<IPresenter> presenter) = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Create(Action callback) = 0;
    virtual void Preload(Action callback, bool instantiate) = 0;
    virtual void Show(Action callback) = 0;
    virtual void Hide(Action callback) = 0;
    virtual void Focus() = 0;
    virtual void UnFocus() = 0;
    virtual void Destroy() = 0;
};

}  // namespace VadevFramework
