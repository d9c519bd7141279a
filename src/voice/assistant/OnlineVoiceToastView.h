#pragma once

#include <string>

#include "engine/core/Object.h"
#include "ui/text/LimitText.h"
#include "ui/views/ViewBase.h"
#include "voice/assistant/IOnlineVoiceToastView.h"

namespace Nimbo {

// The voice toast: a small text panel, its label at "PnlMain/TxtTip" cut to
// the label's lines. Created on its first entry and kept.
class OnlineVoiceToastView : public VadevFramework::ViewBase<IOnlineVoiceToastPresenter>, public IOnlineVoiceToastView {
public:
    void ShowMsg(const std::string& msg) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<VadevFramework::LimitText> m_Text;
};

}  // namespace Nimbo
