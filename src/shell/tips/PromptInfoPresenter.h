#pragma once

#include "engine/base/Value.h"
#include "shell/tips/IPromptInfoView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The 3DoF prompt's behaviour. While it shows, the Android side is told that
// 3DoF is off, exactly one explanation shows (Chinese for "LanguageEnum" 0,
// Japanese for 2, German for 3, English otherwise), and the presenter holds
// one back-stack entry and the home-key listener. Starting switches the 3DoF
// ray, 3DoF mode and the space ray on; cancelling, the back key and the home
// key switch them off (the home key also when its navigation hides the
// prompt before the prompt's own listener is reached).
class PromptInfoPresenter : public VadevFramework::PresenterBase<IPromptInfoView>, public IPromptInfoPresenter {
public:
    void OnFinish() override;
    void OnCancel() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);

private:
    void SwitchOff();

    bool m_SwitchedOff = false;  // during this show
};

}  // namespace Nimbo
