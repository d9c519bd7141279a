/*
 * Looks up the toast's label once, at creation, and writes each message into it; without a label
 * the message is dropped.
 */
#include "voice/assistant/OnlineVoiceToastView.h"

#include "ui/text/LimitText.h"

namespace Nimbo {

void OnlineVoiceToastView::OnCreate() { m_Text = FindPart<VadevFramework::LimitText>("PnlMain/TxtTip"); }

void OnlineVoiceToastView::ShowMsg(const std::string& msg) {
    VadevFramework::LimitText* text = m_Text.Get();
    if (!text) return;
    text->SetOriginText(msg);
    text->ShowLimit(nullptr);
}

}  // namespace Nimbo
