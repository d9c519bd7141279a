#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "shell/device/IGlobalVolumeNotifyView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The volume notice: a bar on a background that fades in over 0.3 s and
// out again. Created on first use and kept.
class GlobalVolumeNotifyView : public VadevFramework::AnimViewBase<IGlobalVolumeNotifyPresenter>,
                               public IGlobalVolumeNotifyView {
public:
    static constexpr float kFadeSeconds = 0.3f;

    void UpdateVolVal(float val) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<Engine::Image> m_FillImg;
    Engine::Ref<Engine::CanvasGroup> m_BGCanvasGroup;
};

}  // namespace Nimbo
