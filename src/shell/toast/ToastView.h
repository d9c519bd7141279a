#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "shell/toast/IToastView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The text toast: a line of text on a background that fades in and out.
// Created on the first toast and kept, hidden, for the life of the process.
class ToastView : public VadevFramework::AnimViewBase<IToastPresenter>, public IToastView {
public:
    void SetToast(const std::string& msg) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<Engine::Text> m_Tip;
    Engine::Ref<Engine::CanvasGroup> m_BGCanvasGroup;
};

}  // namespace Nimbo
