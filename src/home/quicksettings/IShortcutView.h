#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/hover/UIBtnOnHover.h"
#include "ui/touch/TouchSlider.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The quick-settings panel (view 42) as its presenter drives it: the
// panel's and the dimmed background's canvas groups, the two sliders and
// the selected looks of the 3DoF and recording buttons.
class IShortcutView : public virtual VadevFramework::IView {
public:
    virtual Engine::CanvasGroup* CanvasGroup() const = 0;
    virtual Engine::CanvasGroup* BgCG() const = 0;
    virtual VadevFramework::TouchSlider* BrightnessSlider() const = 0;
    virtual VadevFramework::TouchSlider* AudioSlider() const = 0;
    virtual VadevFramework::UIBtnOnHover* ThreeDOFHover() const = 0;
    virtual VadevFramework::UIBtnOnHover* ScreenRecordHover() const = 0;
};

// The panel's tap handlers.
class IShortcutPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnInterpupilBtnClick() = 0;
    virtual void On3DOFBtnClick() = 0;
    virtual void OnScreenshotBtnClick() = 0;
    virtual void OnScreenRecordBtnClick() = 0;
    virtual void OnMoreBtnClick() = 0;
    virtual void OnOverBtnClick() = 0;
    virtual void OnBgBtnClick() = 0;
};

}  // namespace Nimbo
