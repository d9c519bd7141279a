/*
 * Puts an icon and a text on the toast and fades its background between alpha 0 and 1 as part of
 * the base class's view sequence.
 */
#include "shell/toast/IconToastView.h"

#include "shell/toast/ToastFade.h"

namespace Nimbo {

void IconToastView::OnCreate() {
    m_Icon = FindPart<Engine::Image>("PnlMain/BGCanvas/Icon");
    m_Text = FindPart<Engine::Text>("PnlMain/BGCanvas/TxtTip");
    m_BGCanvasGroup = FindPart<Engine::CanvasGroup>("PnlMain/BGCanvas");
    m_SpriteTable = FindPart<VadevFramework::SpriteTable>("PnlMain");
}

// As the text toast, no layout pass follows the text (ToastView::SetToast).
void IconToastView::SetToast(ToastType type, const std::string& msg) {
    // ToastType::warning looks up the sprite named "warning", so renaming an enum value breaks its
    // icon. Without a table the old icon is cleared, not kept.
    if (m_Icon) m_Icon->SetSprite(m_SpriteTable ? m_SpriteTable->Get(Engine::EnumToString(type)) : nullptr);
    if (m_Text) m_Text->SetText(msg);
}

void IconToastView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup.Get(), 1);
}

void IconToastView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    ToastFade::Append(*m_ViewSequence, m_BGCanvasGroup.Get(), 0);
}

void IconToastView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    // The enter fade names only its end value, 1, so the start has to be set to transparent here.
    if (m_BGCanvasGroup) m_BGCanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
