/*
 * Draws the volume as the fill of an image and fades the notice in and out through its canvas
 * group.
 */
#include "shell/device/GlobalVolumeNotifyView.h"

namespace Nimbo {

void GlobalVolumeNotifyView::OnCreate() {
    // The parts are found by path, so renaming one in the layout leaves its pointer empty and its
    // updates are skipped.
    m_FillImg = FindPart<Engine::Image>("PnlMain/BGCanvas/BG/Slider/FillImg");
    m_BGCanvasGroup = FindPart<Engine::CanvasGroup>("PnlMain/BGCanvas");
}

void GlobalVolumeNotifyView::UpdateVolVal(float val) {
    if (m_FillImg) m_FillImg->SetFillAmount(val);
}

void GlobalVolumeNotifyView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    if (m_BGCanvasGroup) m_ViewSequence->Append(Engine::Tweens::Fade(m_BGCanvasGroup.Get(), 1, kFadeSeconds));
}

void GlobalVolumeNotifyView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    if (m_BGCanvasGroup) m_ViewSequence->Append(Engine::Tweens::Fade(m_BGCanvasGroup.Get(), 0, kFadeSeconds));
}

// Alpha 0 is the start of the enter fade; from 1 there would be nothing to fade in.
void GlobalVolumeNotifyView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_BGCanvasGroup) m_BGCanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
