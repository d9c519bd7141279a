#pragma once

#include "shell/tips/IPromptInfoView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The 3DoF prompt: the space mode explained (the localised "PromptInfoDoc",
// "#" read as a blank) with a start and a cancel button. Created on first use
// and kept.
class PromptInfoView : public VadevFramework::ViewBase<IPromptInfoPresenter>, public IPromptInfoView {
public:
    Engine::CanvasGroup* DocTxt_CN() const override { return m_DocTxt_CN.Get(); }
    Engine::CanvasGroup* DocTxt_EN() const override { return m_DocTxt_EN.Get(); }
    Engine::CanvasGroup* DocTxt_JP() const override { return m_DocTxt_JP.Get(); }
    Engine::CanvasGroup* DocTxt_DE() const override { return m_DocTxt_DE.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_DocTxt_CN;
    Engine::Ref<Engine::CanvasGroup> m_DocTxt_EN;
    Engine::Ref<Engine::CanvasGroup> m_DocTxt_JP;
    Engine::Ref<Engine::CanvasGroup> m_DocTxt_DE;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_UseButton;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CancelButton;
};

}  // namespace Nimbo
