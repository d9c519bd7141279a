#pragma once

#include <memory>

#include "ui/views/Action.h"
#include "ui/views/IView.h"

namespace VadevFramework {

// The holder of the view objects by view id, which makes a view on first
// use and tells it to show, hide, focus, unfocus and end (UIModule).
class IUIModule {
public:
    virtual ~IUIModule() = default;
    // False when no view is held for the id and none can be made for it
    // (nothing is shown, the callback never runs).
    virtual bool Enter(int viewId, Action callback) = 0;
    virtual void Focus(int viewId) = 0;
    virtual void UnFocus(int viewId) = 0;
    virtual void Quit(int viewId, Action callback, bool destroy) = 0;
    virtual void QuitAll(Action callback, bool destroy) = 0;
    virtual void Preload(int viewId, bool instantiate) = 0;
    virtual void ResetDic() = 0;
    // The view held under the id, or null.
    virtual std::shared_ptr<IView> operator[](int viewId) const = 0;
};

}  // namespace VadevFramework
