#pragma once

#include <string>

#include "engine/base/Value.h"
#include "settings/pages/ISettingView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The settings screen's presenter: the pages and their tabs, page scrolling
// by voice word and the bottom arrow, the general page's levels, switches
// and entries with their usage reports, the system information with the
// eight-tap demo-mode dialog, and the contact entry.
//
// Listeners: Finish3Dof from creation to destruction; VolumeChange,
// BrightnessChange, Change3Dof, OnReachFloor, OnSpaceMode and ControlAudio
// while shown, with the back-key handler, the touch-pad swipe (one finger
// in space-ray mode, else two) and the page voice words. Hiding cancels the
// tap window and the voice-wake lock; the tap count stays. Main thread
// only.
class SettingPresenter : public VadevFramework::PresenterBase<ISettingView>, public ISettingPresenter {
public:
    static constexpr const char* m_PageUpKey = "PageUpVoice";
    static constexpr const char* m_PageDownKey = "PageDownVoice";
    static constexpr float kPageStep = 680;
    static constexpr float kLevelStep = 0.1f;
    static constexpr float kVoicePermLockSeconds = 7;
    static constexpr float kDemoTapWindowSeconds = 10;
    static constexpr int kDemoTaps = 8;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnRayValChange(float val) override;

    void OnGeneralSettingEvent();
    void OnSystemInfoEvent();
    void OnUserHelpEvent();
    void SetGSPage(bool isUp);
    void SetSIPage(bool isUp);
    void SetUHPage(bool isUp);

    void OnHVScreenEvent();
    void OnEyeProtectionEvent();
    void OnCueToneEvent();
    void OnShockEvent();
    void On3DofEvent();
    void On3DofRayEvent();
    void OnVoicePermEvent();
    void OnDefinitionEvent();
    void OnInterpupilEvent();
    void OnVoiceWordEvent();
    void OnSNBtn();
    void OnContactUsEvent();

    void On3DofChange(int key, const Engine::ObjectArray& param);
    void OnControlAudio(int key, const Engine::ObjectArray& param);
    void OnFinish3Dof(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);
    void OnReachFloor(int key, const Engine::ObjectArray& param);
    void OnVolumeChange(int key, const Engine::ObjectArray& param);
    void OnBrightnessChange(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();
    void OnSwipe();

    void UpdateSystemInfo();
    void OnUpdateSystemInfoEvent(const std::string& equipmentName, const std::string& sn, const std::string& osVersion,
                                 const std::string& fixedVersion);

    int DemoModeCount() const { return m_DemoModeCount; }
    bool IsAgreementShow() const { return isAgreementShow; }

private:
    void SelectPage(SettingPage page);
    void ScrollPage(SettingPage page, bool isUp);
    void RegisterPageWords(SettingPage page);
    void BindButtons();
    void BindHovers();
    void StepLevel(SettingLevel level, float step);
    void Refresh();
    void SetIndicator(SettingSwitch row, bool on);
    void Set3Dof(bool isOn);
    void Set3DofRay(bool isOn);
    void SetHVScreenEnable(bool isOn);
    void ResetTouchEvent(bool isOn);
    void UpdateRaySlider();
    void ManufacturerSwitch();
    void AutoEyeLayout();
    void SetVoicePermInteractable(bool on);
    void SubscribeSwipe(bool oneFinger);
    void UnsubscribeSwipe();

    bool isAgreementShow = true;
    bool is3DofFinish = false;
    bool isAudioPerm = false;
    bool isVoiceOpen = false;
    int m_VoicePermTimer = -1;
    int m_DemoModeCount = 0;
    int timerId = -1;
    SettingPage m_Page = SettingPage::General;
};

}  // namespace Nimbo
