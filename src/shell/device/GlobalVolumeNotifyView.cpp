#include "shell/device/GlobalVolumeNotifyView.h"

namespace Nimbo {

void GlobalVolumeNotifyView::OnCreate() {
    m_FillImg = Root()->Find("PnlMain/BGCanvas/BG/Slider/FillImg")->GetComponent<Engine::Image>();
    m_BGCanvasGroup = Root()->Find("PnlMain/BGCanvas")->GetComponent<Engine::CanvasGroup>();
}

void GlobalVolumeNotifyView::UpdateVolVal(float val) {
    if (m_FillImg) m_FillImg->SetFillAmount(val);
}

void GlobalVolumeNotifyView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    if (m_BGCanvasGroup) m_ViewSequence->Append(Engine::Tweens::Fade(m_BGCanvasGroup, 1, kFadeSeconds));
}

void GlobalVolumeNotifyView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    if (m_BGCanvasGroup) m_ViewSequence->Append(Engine::Tweens::Fade(m_BGCanvasGroup, 0, kFadeSeconds));
}

void GlobalVolumeNotifyView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_BGCanvasGroup) m_BGCanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
