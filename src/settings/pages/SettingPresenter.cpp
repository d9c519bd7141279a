/*
 * Connects the settings screen's rows, tabs and voice phrases to the managers that hold the real
 * state, and reads that state back into the view. Taps and hovers are bound once at creation,
 * whereas most events, the back action, swipes and voice phrases are taken in OnShowStart and
 * given back in OnHideStart. Refresh refills the screen on each show. The flag isAgreementShow
 * decides whether a show starts on the general page, is3DofFinish whether the 3DoF row switches or
 * prompts, and -1 in a timer field means there is nothing to cancel.
 */
#include "settings/pages/SettingPresenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/feedback/VibratorManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "settings/demo/DemoModeManager.h"
#include "settings/pages/EyeProtectionMakers.h"
#include "settings/pages/SystemInfoFields.h"
#include "settings/stored/SettingLogic.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/CommandRunner.h"
#include "shell/device/GlobalVolumeNotify.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemVolume.h"
#include "shell/dialog/Dialog.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/settings/RaySettingMgr.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/threedof/TouchRotate.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::ViewEventID;
using VadevFramework::SDKAdapter::DataAnalysisDefine;

// The page phrases share this key and differ only in their localized page name, so removing one
// takes the same key and name.
constexpr const char* kOpenVoiceKey = "OpenVoice";
// This array and the next two are indexed by the SettingPage value and must keep the enum's order.
// SystemInfo is 1, which gives "System Info", marker x 6 and the SYSTEM_INFO report.
constexpr const char* kPageKeys[] = {"General Setting", "System Info", "User Help"};
constexpr float kTabMarkerX[] = {-511, 6, 515};
// The null entry means that selecting the general page sends no report.
constexpr const char* kPageReports[] = {nullptr, DataAnalysisDefine::SYSTEM_INFO, DataAnalysisDefine::SUPPORT};
// Stored by OnRayValChange in place of a value of 0 or less: 0 becomes 0.01, while 0.3 is stored
// unchanged.
constexpr float kSettingRayFloor = 0.01f;
constexpr float kSettingRayShownAsZero = 0.0001f;
constexpr float kPermissionToastSeconds = 3;
constexpr const char* kAudioPermission = "AUDIO_RECORD";
constexpr int kEyeRowHeight = 120;
constexpr int kEyeCardMargin = 40;
constexpr float kEyeCardWidth = 1200;

void SettingUsage(const char* eventId, const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(eventId, label, {});
}

VadevFramework::ThreeDofManager& SettingThreeDof() { return VadevFramework::ThreeDofManager::Instance(); }

// Resolved at each use and not kept. Callers test the result and go without voice phrases when it
// is null.
std::shared_ptr<IOfflineVoiceCommandLogic> SettingVoice() {
    return VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
}

// Built anew for both Push and Pop, so the pair matches by method and presenter and not by a
// stored handle.
BackLogic::Action SettingBackHandler(SettingPresenter* presenter) {
    return BackLogic::Action::Bind<&SettingPresenter::OnBackBtnDown>(presenter);
}

// The same rule holds for swipes: adding and removing must bind the same method to the same
// presenter.
Engine::EventAction<> SettingSwipeHandler(SettingPresenter* presenter) {
    return Engine::Delegate<void()>::Bind<&SettingPresenter::OnSwipe>(presenter);
}

}  // namespace

// ---- Lifecycle

void SettingPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    BindButtons();
    BindHovers();
    // Registered for the presenter's whole life, since OnHideStart leaves it in place. A prompt
    // that finishes while this screen is hidden still reaches OnFinish3Dof.
    m_Listeners.Register(ViewEventID::Finish3Dof, OnEvent::Bind<&SettingPresenter::OnFinish3Dof>(this));
}

void SettingPresenter::OnDestroy() {
    // Drops Finish3Dof and whatever a show has left registered, so that no event calls into a
    // destroyed presenter.
    m_Listeners.UnRegisterAll();
    for (SettingPage page : {SettingPage::General, SettingPage::SystemInfo, SettingPage::UserHelp})
        if (Engine::Toggle* toggle = m_View->Page(page).toggle) toggle->onValueChanged.RemoveAllListeners();
    PresenterBase::OnDestroy();
}

void SettingPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (Engine::RectTransform* content = m_View->GeneralContent()) content->SetLocalPosition({0, 0, 0});
    m_View->ShowBottom(true);
    SettingUsage(DataAnalysisDefine::NIMBO_COMMON, DataAnalysisDefine::SETTING);
    // Must run before the flag is set below. After a visit to the contact screen the flag is still
    // false here, and Refresh then leaves the selected page alone; setting it first would throw
    // the user back to the general page.
    Refresh();
    isAgreementShow = true;
    // Held off for as long as this screen is shown; OnHideStart turns it on again.
    GlobalVolumeNotify::SetCanActive(false);
    m_Listeners.Register(AndroidEventID::VolumeChange, OnEvent::Bind<&SettingPresenter::OnVolumeChange>(this));
    m_Listeners.Register(AndroidEventID::BrightnessChange, OnEvent::Bind<&SettingPresenter::OnBrightnessChange>(this));
    BackLogic::Instance().Push(SettingBackHandler(this));
    m_Listeners.Register(AndroidEventID::Change3Dof, OnEvent::Bind<&SettingPresenter::On3DofChange>(this));
    m_Listeners.Register(ViewEventID::OnReachFloor, OnEvent::Bind<&SettingPresenter::OnReachFloor>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&SettingPresenter::OnSpaceMode>(this));
    // With the space ray on, one-finger swipes are listened to, otherwise two-finger swipes.
    SubscribeSwipe(SettingThreeDof().IsSpaceRayEnable());
    if (auto voice = SettingVoice()) {
        voice->RegisterVoice(
            kOpenVoiceKey, [this] { OnGeneralSettingEvent(); }, TDLanguageTable::Get(kPageKeys[0]), false);
        voice->RegisterVoice(
            kOpenVoiceKey, [this] { OnSystemInfoEvent(); }, TDLanguageTable::Get(kPageKeys[1]), false);
        voice->RegisterVoice(
            kOpenVoiceKey, [this] { OnUserHelpEvent(); }, TDLanguageTable::Get(kPageKeys[2]), false);
    }
    // Read again on every show, because On3DofEvent chooses between switching and prompting by it.
    is3DofFinish = SettingThreeDof().IsPromptDoneForThisVersion();
    m_Listeners.Register(AndroidEventID::ControlAudio, OnEvent::Bind<&SettingPresenter::OnControlAudio>(this));
}

void SettingPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    GlobalVolumeNotify::SetCanActive(true);
    Engine::Toggle* general = m_View->Page(SettingPage::General).toggle;
    // Skipped when the user leaves through OnContactUsEvent, which clears the flag, so the tab
    // they came from stays selected.
    if (isAgreementShow && general && !general->isOn()) general->SetIsOn(true);
    for (SettingPage page : {SettingPage::General, SettingPage::SystemInfo, SettingPage::UserHelp})
        if (VadevFramework::SwipeList* list = m_View->Page(page).list) list->Disable();
    m_Listeners.UnRegister(AndroidEventID::VolumeChange, OnEvent::Bind<&SettingPresenter::OnVolumeChange>(this));
    m_Listeners.UnRegister(AndroidEventID::BrightnessChange,
                           OnEvent::Bind<&SettingPresenter::OnBrightnessChange>(this));
    BackLogic::Instance().Pop(SettingBackHandler(this));
    m_Listeners.UnRegister(AndroidEventID::Change3Dof, OnEvent::Bind<&SettingPresenter::On3DofChange>(this));
    m_Listeners.UnRegister(ViewEventID::OnReachFloor, OnEvent::Bind<&SettingPresenter::OnReachFloor>(this));
    m_Listeners.UnRegister(ViewEventID::OnSpaceMode, OnEvent::Bind<&SettingPresenter::OnSpaceMode>(this));
    UnsubscribeSwipe();
    if (auto voice = SettingVoice()) {
        // Each name must come out the same as at registration, because key and name together
        // identify the phrase.
        for (const char* page : kPageKeys) voice->UnRegisterVoice(kOpenVoiceKey, TDLanguageTable::Get(page));
        voice->UnRegisterVoice(m_PageUpKey, "");
        voice->UnRegisterVoice(m_PageDownKey, "");
    }
    m_Listeners.UnRegister(AndroidEventID::ControlAudio, OnEvent::Bind<&SettingPresenter::OnControlAudio>(this));
    auto& timer = VadevFramework::Timer::Instance();
    if (timerId != -1) timer.Cancel(timerId);
    timerId = -1;
    // Cancelling this timer also cancels the callback that would unlock the voice row. The row is
    // therefore unlocked directly below; otherwise it would still be locked at the next show.
    if (m_VoicePermTimer != -1) timer.Cancel(m_VoicePermTimer);
    m_VoicePermTimer = -1;
    SetVoicePermInteractable(true);
    if (auto* ray = m_View->Switch(SettingSwitch::ThreeDofRay).button) ray->SetInteractable(false);
}

void SettingPresenter::BindButtons() {
    // Skips buttons the view does not have, and wraps the member function so that every plain row
    // is bound the same way.
    auto bind = [this](VadevFramework::UIOnHoverTap* button, void (SettingPresenter::*handler)()) {
        if (button) button->SetTapEvent([this, handler] { (this->*handler)(); });
    };
    bind(m_View->Page(SettingPage::General).tab, &SettingPresenter::OnGeneralSettingEvent);
    bind(m_View->Page(SettingPage::SystemInfo).tab, &SettingPresenter::OnSystemInfoEvent);
    bind(m_View->Page(SettingPage::UserHelp).tab, &SettingPresenter::OnUserHelpEvent);
    bind(m_View->Switch(SettingSwitch::HVScreen).button, &SettingPresenter::OnHVScreenEvent);
    bind(m_View->Switch(SettingSwitch::EyeProtection).button, &SettingPresenter::OnEyeProtectionEvent);
    bind(m_View->Switch(SettingSwitch::VoicePerm).button, &SettingPresenter::OnVoicePermEvent);
    bind(m_View->Switch(SettingSwitch::CueTone).button, &SettingPresenter::OnCueToneEvent);
    bind(m_View->Switch(SettingSwitch::Shock).button, &SettingPresenter::OnShockEvent);
    bind(m_View->Switch(SettingSwitch::ThreeDof).button, &SettingPresenter::On3DofEvent);
    bind(m_View->Switch(SettingSwitch::ThreeDofRay).button, &SettingPresenter::On3DofRayEvent);
    bind(m_View->Entry(SettingEntry::Definition), &SettingPresenter::OnDefinitionEvent);
    bind(m_View->Entry(SettingEntry::Interpupillary), &SettingPresenter::OnInterpupilEvent);
    bind(m_View->Entry(SettingEntry::VoiceWord), &SettingPresenter::OnVoiceWordEvent);
    bind(m_View->SNButton(), &SettingPresenter::OnSNBtn);
    bind(m_View->ContactUsButton(), &SettingPresenter::OnContactUsEvent);
    for (SettingLevel level : {SettingLevel::Brightness, SettingLevel::Audio, SettingLevel::Ray}) {
        SettingLevelParts parts = m_View->Level(level);
        // The level is captured by value, because the loop variable is gone by the time the button
        // is tapped.
        if (parts.add) parts.add->SetTapEvent([this, level] { StepLevel(level, kLevelStep); });
        if (parts.sub) parts.sub->SetTapEvent([this, level] { StepLevel(level, -kLevelStep); });
    }
}

void SettingPresenter::BindHovers() {
    for (const SettingHoverRow& row : m_View->HoverRows()) {
        // A row needs both parts: without a highlight there is nothing to light, and without a
        // hover nothing to trigger it.
        if (!row.hover || !row.highlight) continue;
        // Copied out of the row because the list returned by HoverRows lives only as long as this
        // loop, while the callbacks stay on the view.
        Engine::CanvasGroup* highlight = row.highlight;
        row.hover->SetAction([highlight] { highlight->SetAlpha(1); }, [highlight] { highlight->SetAlpha(0); });
    }
}

// ---- Pages

void SettingPresenter::OnGeneralSettingEvent() { SelectPage(SettingPage::General); }

void SettingPresenter::OnSystemInfoEvent() { SelectPage(SettingPage::SystemInfo); }

void SettingPresenter::OnUserHelpEvent() { SelectPage(SettingPage::UserHelp); }

// Single path for tab taps, voice phrases and Refresh. It brings toggles, page groups, marker,
// swipe lists and page-scrolling phrases into line with one page. It also sets isAgreementShow, so
// choosing a page by hand ends the effect of an earlier visit to the contact screen.
void SettingPresenter::SelectPage(SettingPage page) {
    isAgreementShow = true;
    m_Page = page;
    const size_t index = static_cast<size_t>(page);
    if (Engine::Toggle* toggle = m_View->Page(page).toggle) toggle->SetIsOn(true);
    for (SettingPage other : {SettingPage::General, SettingPage::SystemInfo, SettingPage::UserHelp}) {
        SettingPageParts parts = m_View->Page(other);
        if (other != page && parts.toggle) parts.toggle->SetIsOn(false);
        // The comparison both shows the chosen page and hides the others, so one pass leaves a
        // single page active.
        if (parts.page) VadevFramework::CanvasGroupExtends::SetActive(parts.page, other == page);
    }
    if (Engine::RectTransform* marker = m_View->TabMarker()) marker->SetLocalPosition({kTabMarkerX[index], 0, 0});
    for (SettingPage other : {SettingPage::General, SettingPage::SystemInfo, SettingPage::UserHelp})
        if (VadevFramework::SwipeList* list = m_View->Page(other).list) {
            // Only the chosen page's list stays enabled, so hidden pages do not scroll along with
            // it.
            if (other == page)
                list->Enable();
            else
                list->Disable();
        }
    if (kPageReports[index]) SettingUsage(DataAnalysisDefine::NIMBO_SETTING, kPageReports[index]);
    RegisterPageWords(page);
    // The general page starts from the top each time it is selected; the other two keep their
    // scroll position.
    if (page == SettingPage::General)
        if (Engine::RectTransform* content = m_View->GeneralContent()) content->SetLocalPosition({0, 0, 0});
}

// Points the page-up and page-down phrases at the given page. The old pair is removed first, since
// its callbacks captured the previous page and would go on scrolling that one.
void SettingPresenter::RegisterPageWords(SettingPage page) {
    auto voice = SettingVoice();
    if (!voice) return;
    voice->UnRegisterVoice(m_PageUpKey, "");
    voice->UnRegisterVoice(m_PageDownKey, "");
    voice->RegisterVoice(
        m_PageUpKey, [this, page] { ScrollPage(page, true); }, "", false);
    voice->RegisterVoice(
        m_PageDownKey, [this, page] { ScrollPage(page, false); }, "", false);
}

void SettingPresenter::SetGSPage(bool isUp) { ScrollPage(SettingPage::General, isUp); }

void SettingPresenter::SetSIPage(bool isUp) { ScrollPage(SettingPage::SystemInfo, isUp); }

void SettingPresenter::SetUHPage(bool isUp) { ScrollPage(SettingPage::UserHelp, isUp); }

// Paging down moves the content by +kPageStep and hides the bottom, as a swipe does; paging up
// moves it by -kPageStep and leaves the bottom as it is.
void SettingPresenter::ScrollPage(SettingPage page, bool isUp) {
    if (!isUp) m_View->ShowBottom(false);
    if (VadevFramework::SwipeList* list = m_View->Page(page).list)
        list->IncrementDOAnchorPosY(isUp ? -kPageStep : kPageStep);
}

void SettingPresenter::OnReachFloor(int, const Engine::ObjectArray&) { m_View->ShowBottom(false); }

void SettingPresenter::OnSwipe() { m_View->ShowBottom(false); }

// Picks one of two gesture events by the flag. Callers that change the gesture must unsubscribe
// first, or the handler would sit on both.
void SettingPresenter::SubscribeSwipe(bool oneFinger) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    (oneFinger ? touch.OnSwipe : touch.On2FingerSwipe).AddListener(SettingSwipeHandler(this));
}

// Removes the handler from both events, since the space ray may have changed since subscribing and
// no record is kept of which event was used.
void SettingPresenter::UnsubscribeSwipe() {
    auto& touch = VadevFramework::TouchEventController::Instance();
    touch.OnSwipe.RemoveListener(SettingSwipeHandler(this));
    touch.On2FingerSwipe.RemoveListener(SettingSwipeHandler(this));
}

void SettingPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

// ---- Refresh

void SettingPresenter::Refresh() {
    // Every control is filled from the managers and not from what the view last showed, because
    // settings may change while the screen is hidden.
    SystemVolume::SetVolume(m_View->Level(SettingLevel::Audio).slider, nullptr);
    SystemBrightness::UpdateBrightnessSlider(m_View->Level(SettingLevel::Brightness).slider, nullptr);
    UpdateRaySlider();
    UpdateSystemInfo();
    // Reached with the flag false only on the show that follows OnContactUsEvent; the page chosen
    // earlier then stays.
    if (isAgreementShow) SelectPage(SettingPage::General);
    SetIndicator(SettingSwitch::EyeProtection, SettingLogic::EyeProtectionValue());
    SetIndicator(SettingSwitch::Shock, VadevFramework::VibratorManager::Instance().IsVibrationEnable());
    SetIndicator(SettingSwitch::CueTone, VadevFramework::SoundEffectManager::Instance().IsSoundEffectEnable());
    SetIndicator(SettingSwitch::ThreeDof, SettingThreeDof().IsThreeDofEnable());
    SetIndicator(SettingSwitch::HVScreen, VadevFramework::HVScreenManager::Instance().IsHorScreenEnable());
    SetIndicator(SettingSwitch::ThreeDofRay, SettingThreeDof().IsThreeDofRayEnable());
    // Stays false if the platform call throws, so the switch shows off and the rest of the refresh
    // still runs.
    bool voiceOn = false;
    try {
        voiceOn = AndroidUtils::GetAudioInstructStatus();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("SettingPresenter.Refresh: ") + error.what());
    }
    SetIndicator(SettingSwitch::VoicePerm, voiceOn);
    // The screen-orientation row is locked only when 3DoF and its ray are both on. With 3DoF on
    // and the ray off, it can be tapped.
    SetHVScreenEnable(!(SettingThreeDof().IsThreeDofEnable() && SettingThreeDof().IsThreeDofRayEnable()));
    ManufacturerSwitch();
    // The immediate form is used here, so the card has its size when the screen appears; the
    // animated form is for changes made while it is visible.
    m_View->Set3DofRayLayout();
}

void SettingPresenter::SetIndicator(SettingSwitch row, bool on) { m_View->SetIndicator(row, on); }

void SettingPresenter::UpdateRaySlider() {
    VadevFramework::TouchSlider* slider = m_View->Level(SettingLevel::Ray).slider;
    if (!slider || !slider->Slider()) return;
    const float value = VadevFramework::RaySettingMgr::Instance().IsRayValue();
    // Set without notifying, so that displaying the stored value is not taken for a user's change
    // and written back.
    slider->Slider()->SetValueWithoutNotify(value == kSettingRayShownAsZero ? 0.0f : value);
}

void SettingPresenter::OnVolumeChange(int, const Engine::ObjectArray&) {
    SystemVolume::SetVolume(m_View->Level(SettingLevel::Audio).slider, nullptr);
}

void SettingPresenter::OnBrightnessChange(int, const Engine::ObjectArray&) {
    SystemBrightness::OnBrightnessChange(m_View->Level(SettingLevel::Brightness).slider, nullptr);
}

// ---- Levels

void SettingPresenter::StepLevel(SettingLevel level, float step) {
    // Shared by the plus and minus buttons, which pass a positive or a negative step. Each case
    // clamps the value it hands on to 0 to 1, so a tap at either end cannot push the setting past
    // it.
    VadevFramework::TouchSlider* touch = m_View->Level(level).slider;
    switch (level) {
        case SettingLevel::Brightness:
            SystemBrightness::OnBrightValChange(std::clamp(SystemBrightness::Value() + step, 0.0f, 1.0f), nullptr);
            // Refreshes the slider the same way as the brightness event does, without waiting for
            // that event.
            SystemBrightness::OnBrightnessChange(touch, nullptr);
            return;
        case SettingLevel::Audio:
            SystemVolume::OnVolumeValChange(std::clamp(SystemVolume::Value() + step, 0.0f, 1.0f), touch, nullptr);
            return;
        case SettingLevel::Ray: {
            Engine::Slider* slider = touch ? touch->Slider() : nullptr;
            // Steps from the slider where there is one, because the stored value can differ from
            // it: at slider 0 the stored value is 0.01, and the step should count from 0. Without
            // a slider, the stored value has to serve.
            const float current = slider ? slider->value() : VadevFramework::RaySettingMgr::Instance().IsRayValue();
            OnRayValChange(std::clamp(current + step, 0.0f, 1.0f));
            // Not notified, since OnRayValChange has just been called directly and a listener
            // would run it a second time.
            if (slider) slider->SetValueWithoutNotify(current + step);
            return;
        }
    }
}

void SettingPresenter::OnRayValChange(float val) {
    Engine::Debug::Log("SettingPresenter.OnRayValChange: " + std::to_string(val));
    // Zero and negative values are raised to the floor before storing, so the ray speed set below
    // comes from a positive value.
    VadevFramework::RaySettingMgr::Instance().SetIsRayValue(val > 0 ? val : kSettingRayFloor);
    // Looked up on each change, so the method holds no pointer that could outlive the object. If
    // the object or its component is absent, the value is still stored and only the live update is
    // skipped.
    Engine::GameObject* laser = Engine::GameObject::Find("LaserBeam");
    if (auto* steering = laser ? laser->GetComponent<VadevFramework::TouchRotate>() : nullptr)
        steering->SetRaySpeed(VadevFramework::RaySettingMgr::Instance().IsRayValue());
}

// ---- Switches

void SettingPresenter::OnHVScreenEvent() {
    auto& screen = VadevFramework::HVScreenManager::Instance();
    screen.SetIsHorScreenEnable(!screen.IsHorScreenEnable());
    // Read back after the change, so the report and the indicator follow what the manager holds
    // and not what was asked for. The other plain switches work the same way.
    const bool on = screen.IsHorScreenEnable();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::HORIZONTAL_SCREEN_MODE_OPEN : DataAnalysisDefine::HORIZONTAL_SCREEN_MODE_OFF);
    SetIndicator(SettingSwitch::HVScreen, on);
}

void SettingPresenter::OnEyeProtectionEvent() {
    SettingLogic::SetEyeProtectionValue(!SettingLogic::EyeProtectionValue());
    // Runs after the value is flipped, so that it works with the new setting.
    SettingLogic::RestoreEyeProtection();
    const bool on = SettingLogic::EyeProtectionValue();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::EYE_PROTECTION_MODE_OPEN : DataAnalysisDefine::EYE_PROTECTION_MODE_OFF);
    SetIndicator(SettingSwitch::EyeProtection, on);
}

void SettingPresenter::OnCueToneEvent() {
    auto& sound = VadevFramework::SoundEffectManager::Instance();
    sound.SetIsSoundEffectEnable(!sound.IsSoundEffectEnable());
    const bool on = sound.IsSoundEffectEnable();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::NOTIFICATION_SOUND_OPEN : DataAnalysisDefine::NOTIFICATION_SOUND_OFF);
    SetIndicator(SettingSwitch::CueTone, on);
}

void SettingPresenter::OnShockEvent() {
    auto& vibrator = VadevFramework::VibratorManager::Instance();
    vibrator.SetIsVibrationEnable(!vibrator.IsVibrationEnable());
    const bool on = vibrator.IsVibrationEnable();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::VIBRATE_OPEN : DataAnalysisDefine::VIBRATE_OFF);
    SetIndicator(SettingSwitch::Shock, on);
}

// Until the prompt has been completed, a tap only starts it and leaves the switch alone. 3DoF then
// comes on through OnFinish3Dof, once the Finish3Dof event arrives with a true flag.
void SettingPresenter::On3DofEvent() {
    if (is3DofFinish)
        Set3Dof(!SettingThreeDof().IsThreeDofEnable());
    else
        SettingThreeDof().ThreeDofPromptInfoActive();
    m_View->Set3DofRayAnim();
}

void SettingPresenter::Set3Dof(bool isOn) {
    SettingThreeDof().SetIsThreeDofEnable(isOn);
    // If the ray switch is still on from earlier, Set3DofRay(true) is run again so that the space
    // ray, the swipe gesture and the locked orientation row come back together with 3DoF.
    if (isOn && SettingThreeDof().IsThreeDofRayEnable()) Set3DofRay(true);
    const bool on = SettingThreeDof().IsThreeDofEnable();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::THREE_DOF_MODE_OPEN : DataAnalysisDefine::THREE_DOF_MODE_OFF);
    SetIndicator(SettingSwitch::ThreeDof, on);
}

void SettingPresenter::On3DofRayEvent() {
    // The ray depends on 3DoF, so a tap does nothing while 3DoF is off.
    if (!SettingThreeDof().IsThreeDofEnable()) return;
    Set3DofRay(!SettingThreeDof().IsThreeDofRayEnable());
}

// Keeps the things tied to the ray in step: the ray and space-ray settings, the indicator, the
// swipe gesture and the orientation row. Setting only one of them elsewhere would leave the rest
// in the old mode.
void SettingPresenter::Set3DofRay(bool isOn) {
    SettingThreeDof().SetIsThreeDofRayEnable(isOn);
    SettingThreeDof().SetIsSpaceRayEnable(isOn);
    const bool on = SettingThreeDof().IsThreeDofRayEnable();
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING,
                 on ? DataAnalysisDefine::THREE_DOF_RAY_MODE_OPEN : DataAnalysisDefine::THREE_DOF_RAY_MODE_OFF);
    SetIndicator(SettingSwitch::ThreeDofRay, on);
    // The ray on means one-finger swipes, the ray off two-finger swipes.
    ResetTouchEvent(isOn);
    SetHVScreenEnable(!isOn);
    // With the ray off the orientation setting counts again, so the stored choice is applied to
    // the device at once.
    if (!isOn) AndroidUtils::SetOrientation(VadevFramework::HVScreenManager::Instance().IsHorScreenEnable());
}

// Locks or unlocks both the button and the indicator, so the row cannot be changed through either.
// The stored orientation setting is not touched.
void SettingPresenter::SetHVScreenEnable(bool isOn) {
    SettingSwitchParts parts = m_View->Switch(SettingSwitch::HVScreen);
    if (parts.button) parts.button->SetInteractable(isOn);
    if (parts.indicator) parts.indicator->SetInteractable(isOn);
}

// Changes the gesture by removing the handler from both events and adding it to one, so repeated
// calls do not stack handlers.
void SettingPresenter::ResetTouchEvent(bool isOn) {
    UnsubscribeSwipe();
    SubscribeSwipe(isOn);
    if (VadevFramework::SwipeList* list = m_View->Page(SettingPage::General).list) {
        list->Disable();
        list->Enable();
    }
}

// Completes what On3DofEvent began with the prompt. A missing or unreadable flag changes nothing,
// while false is remembered, so the next tap prompts again.
void SettingPresenter::OnFinish3Dof(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    auto finished = VadevFramework::EventFlag(param, "SettingPresenter.OnFinish3Dof");
    if (!finished) return;
    is3DofFinish = *finished;
    if (!is3DofFinish) return;
    // Turns 3DoF on directly and not by flipping, so the result is the same even if it was already
    // on.
    Set3Dof(true);
    m_View->Set3DofRayAnim();
}

void SettingPresenter::On3DofChange(int, const Engine::ObjectArray&) {
    // Only mirrors a change made elsewhere; calling Set3Dof here would write the setting and
    // report it again.
    SetIndicator(SettingSwitch::ThreeDof, SettingThreeDof().IsThreeDofEnable());
}

void SettingPresenter::OnSpaceMode(int, const Engine::ObjectArray& param) {
    m_View->Set3DofRayAnim();
    // Without a parameter the new mode is unknown, so only the card's animation runs.
    if (param.empty()) return;
    auto on = VadevFramework::EventFlag(param, "SettingPresenter.OnSpaceMode");
    // All three conditions are needed: a readable flag, space mode on and the ray switch on. With
    // space mode on but the ray switch off, the orientation row is unlocked and two-finger swipes
    // are used.
    if (on && *on && SettingThreeDof().IsThreeDofRayEnable()) {
        Set3DofRay(true);
        SetHVScreenEnable(false);
    } else {
        SetHVScreenEnable(true);
    }
    ResetTouchEvent(SettingThreeDof().IsThreeDofRayEnable());
}

// ---- Voice wake

void SettingPresenter::OnVoicePermEvent() {
    // A missing permission only adds a toast; the request below is sent either way.
    isAudioPerm = AndroidUtils::HasPermission(kAudioPermission);
    if (!isAudioPerm)
        Toast::ShowIconToast(ToastType::warning, TDLanguageTable::Get("PermissionToast"), kPermissionToastSeconds);
    // Locks the row for kVoicePermLockSeconds so that quick taps do not send a series of opposite
    // requests. OnHideStart unlocks it early if the screen closes first.
    SetVoicePermInteractable(false);
    m_VoicePermTimer = VadevFramework::Timer::Instance().Post2Really(
        [this](int) {
            SetVoicePermInteractable(true);
            m_VoicePermTimer = -1;
        },
        kVoicePermLockSeconds);
    Engine::Slider* indicator = m_View->Switch(SettingSwitch::VoicePerm).indicator;
    // Asks for the opposite of what the indicator shows; with no indicator it asks for on. The
    // indicator itself does not move here but in OnControlAudio, when the answer arrives.
    isVoiceOpen = !(indicator && indicator->value() == 1);
    AndroidUtils::ControlAudioInstruct(isVoiceOpen);
}

void SettingPresenter::OnControlAudio(int, const Engine::ObjectArray& param) {
    Engine::Slider* indicator = m_View->Switch(SettingSwitch::VoicePerm).indicator;
    // Starts from what is on screen, dropping the value that OnVoicePermEvent assumed, so a
    // refused request leaves the switch where it was.
    isVoiceOpen = indicator && indicator->value() == 1;
    auto open = VadevFramework::EventFlag(param, "SettingPresenter.OnControlAudio", 0);
    auto result = VadevFramework::EventFlag(param, "SettingPresenter.OnControlAudio", 1);
    // Parameter 0 is the state and parameter 1 tells whether the request succeeded. With the
    // indicator at 0, (true, true) moves it to 1, while (true, false) or a missing parameter
    // leaves it at 0.
    if (open && result && *result) isVoiceOpen = *open;
    SetIndicator(SettingSwitch::VoicePerm, isVoiceOpen);
}

void SettingPresenter::SetVoicePermInteractable(bool on) {
    SettingSwitchParts parts = m_View->Switch(SettingSwitch::VoicePerm);
    if (parts.button) parts.button->SetInteractable(on);
    if (parts.indicator) parts.indicator->SetInteractable(on);
}

// ---- Entries

void SettingPresenter::OnDefinitionEvent() { CommandRunner::Execute(CommandID::Definition); }

void SettingPresenter::OnInterpupilEvent() { CommandRunner::Execute(CommandID::Interpupillary); }

void SettingPresenter::OnVoiceWordEvent() {
    // Reported here because this entry opens its view directly and not through a command.
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING, DataAnalysisDefine::VOICE_COMMANDS);
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::VoiceWordView), VadevFramework::EnterOptions::PushStack);
}

// ---- Manufacturer

void SettingPresenter::ManufacturerSwitch() {
    Engine::GameObject* row = m_View->EyeProtectionRow();
    if (!row) return;
    // Stays null if the platform call throws. The manufacturer then counts as unknown and the row
    // remains visible.
    Platform::JavaString manufacturer;
    try {
        manufacturer = AndroidUtils::GetManufacturer();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("SettingPresenter.ManufacturerSwitch: ") + error.what());
    }
    const bool hide = manufacturer && EyeProtectionMakers::HideEyeProtection(*manufacturer);
    // Set in both cases, so the row comes back if an earlier refresh had hidden it.
    row->SetActive(!hide);
    if (hide) AutoEyeLayout();
}

// Fits the card's height to its rows after one is hidden: 3 rows give 3 * 120 + 40 = 400, at a
// fixed width of 1200.
void SettingPresenter::AutoEyeLayout() {
    if (Engine::RectTransform* card = m_View->DisplayCard())
        card->SetSizeDelta(
            {kEyeCardWidth, static_cast<float>(m_View->DisplayCardRows() * kEyeRowHeight + kEyeCardMargin)});
}

// ---- System information

void SettingPresenter::UpdateSystemInfo() {
    // If the platform call throws, the text stays null and is still passed to FromText, so the
    // four values are rewritten on every refresh and not left over from the last one.
    Platform::JavaString text;
    try {
        text = AndroidUtils::GetSystemInfoModel();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("SettingPresenter.UpdateSystemInfo: ") + error.what());
    }
    SystemInfoFields fields = SystemInfoFields::FromText(text);
    OnUpdateSystemInfoEvent(fields.equipmentName, fields.sn, fields.osVersion, fields.fixedVersion);
}

void SettingPresenter::OnUpdateSystemInfoEvent(const std::string& equipmentName, const std::string& sn,
                                               const std::string& osVersion, const std::string& fixedVersion) {
    if (Engine::Text* name = m_View->DeviceNameValue()) name->SetText(equipmentName);
    if (Engine::Text* serial = m_View->SNValue()) serial->SetText(sn);
    // The prefix is added whatever the field holds, so an empty version shows as a bare "V".
    if (Engine::Text* os = m_View->OSVersionValue()) os->SetText("V" + osVersion);
    if (Engine::Text* fixed = m_View->FixedVersionValue()) fixed->SetText("V" + fixedVersion);
}

// Counts taps on the serial number; the tap numbered kDemoTaps opens the demo-mode dialog. If
// kDemoTaps were 5, four taps would raise the count to 4 and the fifth would pass the check below.
void SettingPresenter::OnSNBtn() {
    // The time window opens with the first tap and later taps do not extend it. When it runs out
    // the count returns to 0, and the next tap opens a new window.
    if (m_DemoModeCount == 0)
        timerId =
            VadevFramework::Timer::Instance().Post2Scale([this](int) { m_DemoModeCount = 0; }, kDemoTapWindowSeconds);
    if (m_DemoModeCount < kDemoTaps - 1) {
        ++m_DemoModeCount;
        return;
    }
    // Stops the running window; otherwise its callback could zero the count in the middle of a new
    // series of taps.
    if (timerId != -1) VadevFramework::Timer::Instance().Cancel(timerId);
    m_DemoModeCount = 0;
    timerId = -1;
    Dialog::Show(
        TDLanguageTable::Get("DemonstrationMode"), TDLanguageTable::Get("DemonstrationModeDoc"),
        TDLanguageTable::Get("DemonstrationModeOpen"), TDLanguageTable::Get("DemonstrationModeClose"), true, false,
        true, true,
        [] {
            // Each button sets a fixed state and does not flip the current one. The callbacks
            // capture nothing, so they do not depend on this presenter while the dialog is open.
            DemoModeManager::Instance().SetIsDemoModeEnable(true);
            Dialog::Quit();
        },
        [] {
            DemoModeManager::Instance().SetIsDemoModeEnable(false);
            Dialog::Quit();
        });
}

void SettingPresenter::OnContactUsEvent() {
    // Must come before QuitAll: hiding the views leads to OnHideStart, which reads the flag to
    // decide whether to go back to the general tab, and the next OnShowStart relies on it too.
    isAgreementShow = false;
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::ContactUsView), VadevFramework::EnterOptions::PushStack);
    SettingUsage(DataAnalysisDefine::NIMBO_SETTING, DataAnalysisDefine::CONTACT_US);
}

}  // namespace Nimbo
