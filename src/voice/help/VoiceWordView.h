#pragma once

#include "engine/core/Object.h"
#include "ui/views/ViewBase.h"
#include "voice/help/IVoiceWordView.h"

namespace Nimbo {

// The page that lists the spoken command words: one word list and one
// document for Chinese and for English, of which the presenter shows the
// recogniser language's. Its title and documents take their texts from the
// language table ("Voice Commands", "Voice Commands Doc") when it is
// created.
class VoiceWordView : public VadevFramework::ViewBase<IVoiceWordPresenter>, public IVoiceWordView {
public:
    VadevFramework::UIOnHoverTap* BackButton() const override { return m_BackButton.Get(); }
    Engine::CanvasGroup* VoiceWordDoc_CN() const override { return m_VoiceWordDoc_CN.Get(); }
    Engine::CanvasGroup* VoiceWordDoc_US() const override { return m_VoiceWordDoc_US.Get(); }
    Engine::CanvasGroup* WordCN() const override { return m_WordCN.Get(); }
    Engine::CanvasGroup* WordUS() const override { return m_WordUS.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BackButton;
    Engine::Ref<Engine::CanvasGroup> m_VoiceWordDoc_CN;
    Engine::Ref<Engine::CanvasGroup> m_VoiceWordDoc_US;
    Engine::Ref<Engine::CanvasGroup> m_WordCN;
    Engine::Ref<Engine::CanvasGroup> m_WordUS;
};

}  // namespace Nimbo
