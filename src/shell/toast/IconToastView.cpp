#include "shell/toast/IconToastView.h"

#include "shell/toast/ToastFade.h"

namespace Nimbo {

void IconToastView::OnCreate() {
    m_Icon = Root()->Find("PnlMain/BGCanvas/Icon")->GetComponent<Engine::Image>();
    m_Text = Root()->Find("PnlMain/BGCanvas/TxtTip")->GetComponent<Engine::Text>();
    m_BGCanvasGroup = Root()->Find("PnlMain/BGCanvas")->GetComponent<Engine::CanvasGroup>();
    m_SpriteTable = Root()->Find("PnlMain")->GetComponent<VadevFramework::SpriteTable>();
}

// As the text toast, no layout pass follows the text (ToastView::SetToast).
void IconToastView::SetToast(ToastType type, const std::string& msg) {
    m_Icon->SetSprite(m_SpriteTable ? m_SpriteTable->Get(Engine::EnumToString(type)) : nullptr);
    m_Text->SetText(msg);
}

void IconToastView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup, 1);
}

void IconToastView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup, 0);
}

void IconToastView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_BGCanvasGroup) m_BGCanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
