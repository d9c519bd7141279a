/*
 * Turns two-finger swipes into the picture's height and finishes the step at the top. It listens
 * from the start of a showing until the end height is reached or hiding starts, whichever comes
 * first.
 */
#include "settings/guidescreens/GuideTwoFingerSwipePresenter.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"

namespace Nimbo {

using VadevFramework::TouchEventController;

void GuideTwoFingerSwipePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (m_View) {
        m_View->SetTipActive(false);
        m_View->UpdataPosY(kStartPosY);
    }
    TouchEventController::Instance().On2FingerSwipe.AddListener(m_Listener);
}

void GuideTwoFingerSwipePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    StopFollowing();
}

void GuideTwoFingerSwipePresenter::OnTwoFingerSwipe() {
    Engine::Transform* image = m_View ? m_View->Image() : nullptr;
    const auto& gesture = TouchEventController::Instance().CurrentGestureure();
    if (!image || !gesture) return;
    // A movement of 10 lifts the picture by 40, from -300 to -260; the whole way of 900 takes 225.
    const float y = image->localPosition().y + gesture->deltaPosition.y * kSpeed;
    if (y < kStartPosY) return;
    if (y < kEndPosY) {
        m_View->UpdataPosY(y);
        return;
    }
    // Set to the exact end, since a large swipe can overshoot: 590 plus 4 times 5 gives 610.
    m_View->UpdataPosY(kEndPosY);
    m_View->SetTipActive(true);
    StopFollowing();
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::OnFinishOpenPanelCommand);
}

void GuideTwoFingerSwipePresenter::StopFollowing() {
    TouchEventController::Instance().On2FingerSwipe.RemoveListener(m_Listener);
}

}  // namespace Nimbo
