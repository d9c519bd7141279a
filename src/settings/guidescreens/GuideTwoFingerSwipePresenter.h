#pragma once

#include "engine/base/LifetimeToken.h"
#include "settings/guidescreens/IGuideTwoFingerSwipeView.h"
#include "ui/input/TouchEventController.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The two-finger-swipe screen's presenter: at every showing the tip hides,
// the picture goes back to the start height and the touch pad's
// two-finger swipes move it by 4 times their vertical movement. A move
// below the start height is ignored; at the end height the picture stops
// there, the tip shows, the swipes are no longer followed and 1000008 is
// sent, once. Hiding stops following them too. Main thread only.
class GuideTwoFingerSwipePresenter : public VadevFramework::PresenterBase<IGuideTwoFingerSwipeView>,
                                     public IGuideTwoFingerSwipePresenter {
public:
    static constexpr float kStartPosY = -300.0f;
    static constexpr float kEndPosY = 600.0f;
    static constexpr float kSpeed = 4.0f;

    void OnShowStart() override;
    void OnHideStart() override;

private:
    void OnTwoFingerSwipe();
    void StopFollowing();

    Engine::LifetimeToken m_Token;
    VadevFramework::TouchEventController::Notice::Action m_Listener{[this, watch = m_Token.Watch()] {
        if (!watch.expired()) OnTwoFingerSwipe();
    }};
};

}  // namespace Nimbo
