#include "voice/assistant/OnlineVoiceToastView.h"

#include "framework/util/TransformExtends.h"

namespace Nimbo {

void OnlineVoiceToastView::OnCreate() {
    m_Text = Engine::Ref<VadevFramework::LimitText>(
        VadevFramework::TransformExtends::Find<VadevFramework::LimitText>(Root(), "PnlMain/TxtTip"));
}

void OnlineVoiceToastView::ShowMsg(const std::string& msg) {
    VadevFramework::LimitText* text = m_Text.Get();
    if (!text) return;
    text->SetOriginText(msg);
    text->ShowLimit(nullptr);
}

}  // namespace Nimbo
