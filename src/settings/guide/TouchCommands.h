#pragma once

#include "engine/base/LifetimeToken.h"
#include "engine/canvas/CallbackEvent.h"
#include "settings/guide/AbstractGuideCommand.h"
#include "ui/input/TouchEventController.h"

namespace Nimbo {

// A command that completes its step at the first notice of one touch-pad
// gesture (the controller's notice `Gesture`). It listens from its start
// until its finish, so a step that ended another way leaves nothing
// listening; with `kReleaseAtNotice` it also stops listening at the notice,
// before it completes. A listener that outlives the command falls silent.
template <VadevFramework::TouchEventController::Notice VadevFramework::TouchEventController::*Gesture,
          bool kReleaseAtNotice>
class GuideGestureCommand : public VadevFramework::AbstractGuideCommand {
public:
    void OnStart() override { (VadevFramework::TouchEventController::Instance().*Gesture).AddListener(m_Listener); }
    void OnFinish(bool) override { Release(); }

private:
    using Notice = VadevFramework::TouchEventController::Notice;

    void OnGesture() {
        if (kReleaseAtNotice) Release();
        FinishStep();
    }
    void Release() { (VadevFramework::TouchEventController::Instance().*Gesture).RemoveListener(m_Listener); }

    Engine::LifetimeToken m_Token;
    Notice::Action m_Listener{[this, watch = m_Token.Watch()] {
        if (!watch.expired()) OnGesture();
    }};
};

// Completes at the first touch-down.
class GuideTouchCommand : public GuideGestureCommand<&VadevFramework::TouchEventController::OnTouchDown, true> {
public:
    static constexpr const char* kTypeName = "GuideTouchCommand";
};

// Completes at the first long-tap start.
class GuideLongTouchCommand : public GuideGestureCommand<&VadevFramework::TouchEventController::OnLongTapStart, true> {
public:
    static constexpr const char* kTypeName = "GuideLongTouchCommand";
};

// Completes at the first two-finger swipe; listens until it finishes.
class GuideTwoFingerCommand : public GuideGestureCommand<&VadevFramework::TouchEventController::On2FingerSwipe, false> {
public:
    static constexpr const char* kTypeName = "GuideTwoFingerCommand";
};

}  // namespace Nimbo
