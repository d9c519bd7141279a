/*
 * Drives the panel's alpha and scale together between 0 and 1, with one routine for both
 * directions.
 */
#include "settings/guidescreens/GuideThreeFingerSwipeView.h"

namespace Nimbo {

void GuideThreeFingerSwipeView::AnimTo(float end) {
    if (end > 0)
        AnimViewBase::ShowEnterAnim();
    else
        AnimViewBase::ShowHideAnim();
    Engine::CanvasGroup* panel = m_Panel.Get();
    if (!panel) return;
    // Insert at time 0 starts the scale at the sequence's beginning, beside the fade rather than
    // after it.
    m_ViewSequence->Append(Engine::Tweens::Fade(panel, end, kAnimSeconds))
        .Insert(0, Engine::Tweens::Scale(panel->transform(), end, kAnimSeconds));
}

void GuideThreeFingerSwipeView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (!m_Panel) return;
    m_Panel->SetAlpha(0);
    m_Panel->transform()->SetLocalScale(glm::vec3(0.0f));
}

}  // namespace Nimbo
