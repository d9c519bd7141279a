#pragma once

#include "engine/base/Value.h"
#include "home/quicksettings/IShortcutView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The quick-settings panel's presenter: answers the panel's buttons,
// keeps the sliders and the 3DoF and recording buttons in step with the
// device while the panel is active (isShortcut), reports every use to
// analytics and tells the dock (OnShortcut false) and the app library (the
// touch notices) when the panel opens and closes.
//
// Listeners: Finish3Dof from creation to destruction; HomeBtnDown,
// Change3Dof and ShortcutScreenRecord while shown; VolumeChange and
// BrightnessChange while active (the more-settings button leaves the panel
// shown but inactive). The back-key handler is on the stack while shown.
// The captures are reached through IScreenCapture; without one the capture
// buttons close the panel and capture nothing. Short events are ignored.
// Main thread only.
class ShortcutPresenter : public VadevFramework::PresenterBase<IShortcutView>, public IShortcutPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnInterpupilBtnClick() override;
    void On3DOFBtnClick() override;
    void OnScreenshotBtnClick() override;
    void OnScreenRecordBtnClick() override;
    void OnMoreBtnClick() override;
    void OnOverBtnClick() override;
    void OnBgBtnClick() override;

    void OnFinish3Dof(int key, const Engine::ObjectArray& param);
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    void On3DofChange(int key, const Engine::ObjectArray& param);
    void OnShortcutScreenRecord(int key, const Engine::ObjectArray& param);
    void OnVolumeChange(int key, const Engine::ObjectArray& param);
    void OnBrightnessChange(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();

    bool IsShortcut() const { return isShortcut; }
    bool Is3DofFinish() const { return is3DofFinish; }

private:
    void SetShortcutPanelActive(bool on);
    void TouchSend();
    void Set3Dof(bool on);
    void SetThreeDofSelected();
    void SetRecordSelected(bool on);

    bool isShortcut = false;
    bool is3DofFinish = false;
};

}  // namespace Nimbo
