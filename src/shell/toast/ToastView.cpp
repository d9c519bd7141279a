#include "shell/toast/ToastView.h"

#include "shell/toast/ToastFade.h"

namespace Nimbo {

void ToastView::OnCreate() {
    m_Tip = FindPart<Engine::Text>("PnlMain/BGCanvas/TxtTip");
    m_BGCanvasGroup = FindPart<Engine::CanvasGroup>("PnlMain/BGCanvas");
}

// The background takes the text's size when the canvas lays it out; the
// stand-in canvas has no layout pass, so there is nothing to rebuild here.
void ToastView::SetToast(const std::string& msg) {
    if (m_Tip) m_Tip->SetText(msg);
}

void ToastView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup.Get(), 1);
}

void ToastView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup.Get(), 0);
}

void ToastView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_BGCanvasGroup) m_BGCanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
