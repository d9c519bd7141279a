#pragma once

#include "engine/canvas/CallbackEvent.h"
#include "framework/util/IntGroup.h"
#include "ui/manager/UIOptions.h"
#include "ui/views/Action.h"

namespace VadevFramework {

// A notice of the view manager about one view id.
using OnViewSwitchDelegate = Engine::EventAction<int>;

// The view manager's operations: enter views, quit them, quit all but a
// group, pop back to the previous group of the view stack, preload and
// unfocus, and the four view-switch notices (PopUIModule has the rules).
// A null callback is allowed everywhere and means nothing is called back.
class IPopUIModule {
public:
    virtual ~IPopUIModule() = default;

    virtual void AddOnViewEnterStartEvent(OnViewSwitchDelegate listener) = 0;
    virtual void RemoveOnViewEnterStartEvent(const OnViewSwitchDelegate& listener) = 0;
    virtual void AddOnViewEnterCompletedEvent(OnViewSwitchDelegate listener) = 0;
    virtual void RemoveOnViewEnterCompletedEvent(const OnViewSwitchDelegate& listener) = 0;
    virtual void AddOnViewQuitStartEvent(OnViewSwitchDelegate listener) = 0;
    virtual void RemoveOnViewQuitStartEvent(const OnViewSwitchDelegate& listener) = 0;
    virtual void AddOnViewQuitCompletedEvent(OnViewSwitchDelegate listener) = 0;
    virtual void RemoveOnViewQuitCompletedEvent(const OnViewSwitchDelegate& listener) = 0;

    virtual void Enter(int viewId, EnterOptions options = EnterOptions::None, Action callback = {}) = 0;
    virtual void Enter(const IntGroup& viewGroup, EnterOptions options = EnterOptions::None, Action callback = {}) = 0;
    virtual bool Pop(Action callback = {}) = 0;
    virtual void Quit(int viewId, QuitOptions options = QuitOptions::None, Action callback = {}) = 0;
    virtual void Quit(const IntGroup& viewGroup, QuitOptions options = QuitOptions::None, Action callback = {}) = 0;
    virtual void QuitAll(QuitOptions options = QuitOptions::None) = 0;
    virtual void QuitAll(const IntGroup& stayViewGroup, QuitOptions options, StayOptions stayOptions) = 0;
    virtual void QuitAll(int stayViewId, QuitOptions options, StayOptions stayOptions) = 0;
    virtual void ResetStack() = 0;
    virtual void ResetDic() = 0;
    virtual void Preload(int viewId, bool instantiate) = 0;
    virtual void Preload(const IntGroup& viewGroup, bool instantiate) = 0;
    virtual void UnFocus(int viewId) = 0;
    virtual void UnFocus(const IntGroup& viewGroup) = 0;
};

}  // namespace VadevFramework
