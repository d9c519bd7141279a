/*
 * Drives the quick-settings panel: a show activates it, hooks up events and brings sliders and
 * button looks up to date, and a hide undoes these steps. Taps go out to the 3DoF manager, the
 * screen capture or a command, and events come back to refresh what the panel displays. isShortcut
 * records whether the panel is active and decides what TouchSend announces, so
 * SetShortcutPanelActive has to run before it. Finish3Dof is heard from creation to destruction,
 * the other events only while the panel is in use.
 */
#include "home/quicksettings/ShortcutPresenter.h"

#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/CommandRunner.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemVolume.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IScreenCapture.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;
using VadevFramework::SDKAdapter::DataAnalysisDefine;

constexpr int kQuickSettingsView = static_cast<int>(ViewId::ShortcutView);

void ShortcutUsage(const char* eventId, const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(eventId, label, {});
}

// The false tells listeners of OnShortcut that the panel has closed.
void SendShortcutClosed() { EventSystemManager::Instance().Send(ViewEventID::OnShortcut, {false}); }

VadevFramework::ThreeDofManager& ThreeDof() { return VadevFramework::ThreeDofManager::Instance(); }

BackLogic::Action BackHandler(ShortcutPresenter* presenter) {
    return BackLogic::Action::Bind<&ShortcutPresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void ShortcutPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // Registered here rather than on show, so the end of the prompt is noticed while the panel is
    // hidden too.
    m_Listeners.Register(ViewEventID::Finish3Dof, OnEvent::Bind<&ShortcutPresenter::OnFinish3Dof>(this));
}

void ShortcutPresenter::OnDestroy() {
    // Unregistering comes before the base class is torn down, so no event reaches a half-destroyed
    // presenter.
    m_Listeners.UnRegisterAll();
    PresenterBase::OnDestroy();
}

void ShortcutPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    SetShortcutPanelActive(true);
    TouchSend();
    // Usage is reported when the finger lifts, not for each step of a drag. The handlers capture
    // nothing and so do not depend on this presenter's lifetime.
    if (VadevFramework::TouchSlider* brightness = m_View->BrightnessSlider())
        brightness->TouchUpAction = [] {
            ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_BRIGHTNESS);
        };
    if (VadevFramework::TouchSlider* audio = m_View->AudioSlider())
        audio->TouchUpAction = [] {
            ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_AUDIO);
        };
    m_Listeners.Register(AndroidEventID::HomeBtnDown, OnEvent::Bind<&ShortcutPresenter::OnHomeBtnDown>(this));
    BackLogic::Instance().Push(BackHandler(this));
    m_Listeners.Register(AndroidEventID::Change3Dof, OnEvent::Bind<&ShortcutPresenter::On3DofChange>(this));
    m_Listeners.Register(ViewEventID::ShortcutScreenRecord,
                         OnEvent::Bind<&ShortcutPresenter::OnShortcutScreenRecord>(this));
    // Read once per show; until the next show only OnFinish3Dof changes it.
    is3DofFinish = ThreeDof().IsPromptDoneForThisVersion();
    auto capture = VadevFramework::Container::Resolve<IScreenCapture>();
    // Recording events are not heard while hidden, so the look is taken from the capture service;
    // without that service it is off.
    SetRecordSelected(capture && capture->IsRecorder());
}

void ShortcutPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    // Can be a second pass, since OnMoreBtnClick deactivates the panel as well.
    SetShortcutPanelActive(false);
    TouchSend();
    if (VadevFramework::TouchSlider* brightness = m_View->BrightnessSlider()) brightness->TouchUpAction = nullptr;
    if (VadevFramework::TouchSlider* audio = m_View->AudioSlider()) audio->TouchUpAction = nullptr;
    m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, OnEvent::Bind<&ShortcutPresenter::OnHomeBtnDown>(this));
    BackLogic::Instance().Pop(BackHandler(this));
    m_Listeners.UnRegister(AndroidEventID::Change3Dof, OnEvent::Bind<&ShortcutPresenter::On3DofChange>(this));
    m_Listeners.UnRegister(ViewEventID::ShortcutScreenRecord,
                           OnEvent::Bind<&ShortcutPresenter::OnShortcutScreenRecord>(this));
}

void ShortcutPresenter::SetShortcutPanelActive(bool on) {
    isShortcut = on;
    Engine::CanvasGroup* panel = m_View->CanvasGroup();
    if (on) {
        if (panel) panel->SetBlocksRaycasts(true);
        SetThreeDofSelected();
        // Volume and brightness may have changed while nobody listened here, so both sliders are
        // updated on activation instead of waiting for the next event.
        SystemVolume::SetVolume(m_View->AudioSlider(), nullptr);
        SystemBrightness::UpdateBrightnessSlider(m_View->BrightnessSlider(), nullptr);
        m_Listeners.Register(AndroidEventID::VolumeChange, OnEvent::Bind<&ShortcutPresenter::OnVolumeChange>(this));
        m_Listeners.Register(AndroidEventID::BrightnessChange,
                             OnEvent::Bind<&ShortcutPresenter::OnBrightnessChange>(this));
        if (m_View->BgCG()) VadevFramework::CanvasGroupExtends::SetActive(m_View->BgCG(), true);
        return;
    }
    if (m_View->BgCG()) VadevFramework::CanvasGroupExtends::SetActive(m_View->BgCG(), false);
    if (panel) panel->SetBlocksRaycasts(false);
    m_Listeners.UnRegister(AndroidEventID::VolumeChange, OnEvent::Bind<&ShortcutPresenter::OnVolumeChange>(this));
    m_Listeners.UnRegister(AndroidEventID::BrightnessChange,
                           OnEvent::Bind<&ShortcutPresenter::OnBrightnessChange>(this));
}

void ShortcutPresenter::TouchSend() {
    // An active panel sends the close event for built-in app touch, an inactive one the open
    // event.
    EventSystemManager::Instance().Send(isShortcut ? ViewEventID::OnBuiltInAppTouchClose
                                                   : ViewEventID::OnBuiltInAppTouchOpen);
}

// ---- Buttons

void ShortcutPresenter::OnBgBtnClick() {
    // Quitting comes first because TouchSend goes by isShortcut, which OnHideStart sets to false.
    VadevFramework::UIManager::Instance().Quit(kQuickSettingsView, VadevFramework::QuitOptions::LeaveStack);
    SendShortcutClosed();
    TouchSend();
}

void ShortcutPresenter::OnInterpupilBtnClick() {
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_INTERPUPIL);
    CommandRunner::Execute(CommandID::Interpupillary);
}

void ShortcutPresenter::On3DOFBtnClick() {
    // While the prompt is not done, a tap brings it up and is3DofFinish holds the toggle back;
    // OnFinish3Dof then switches the mode on. Once done, each tap flips the mode.
    if (!ThreeDof().IsPromptDoneForThisVersion()) ThreeDof().ThreeDofPromptInfoActive();
    if (is3DofFinish) Set3Dof(!ThreeDof().IsThreeDofEnable());
}

void ShortcutPresenter::OnScreenshotBtnClick() {
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_SHOT);
    // The panel is told to close before the shot is requested; the other way round, the request
    // would go out with the panel still up.
    OnBgBtnClick();
    if (auto capture = VadevFramework::Container::Resolve<IScreenCapture>()) capture->Screenshot(ScreenshotType::Wait);
}

void ShortcutPresenter::OnScreenRecordBtnClick() {
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_RECORD);
    auto capture = VadevFramework::Container::Resolve<IScreenCapture>();
    // When nothing is being recorded the panel closes before the capture service takes over, and
    // without a service it just closes. A running recording is stopped with the panel left open.
    if (!capture || !capture->IsRecorder()) {
        OnBgBtnClick();
        if (capture) capture->ScreenRecordUse();
        return;
    }
    // Clears the look at once rather than waiting for a ShortcutScreenRecord event.
    SetRecordSelected(false);
    // One stop for a running recording: the stop itself clears the flag.
    capture->RecordStop();
}

void ShortcutPresenter::OnMoreBtnClick() {
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_MORE);
    // Gives up raycasts, the background and the slider events before the settings command runs;
    // this method does not quit the view itself.
    SetShortcutPanelActive(false);
    CommandRunner::Execute(CommandID::Setting);
}

void ShortcutPresenter::OnOverBtnClick() {
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_QUIT);
    AndroidUtils::Change2DAndFinishApp();
}

void ShortcutPresenter::Set3Dof(bool on) {
    // The mode is read back from the manager afterwards, so the second report and the button show
    // what is really in force rather than what was asked for.
    ThreeDof().SetIsThreeDofEnable(on);
    ShortcutUsage(DataAnalysisDefine::NIMBO_DOCK, DataAnalysisDefine::DOCK_SHORTCUT_3DOF);
    ShortcutUsage(DataAnalysisDefine::NIMBO_SETTING, ThreeDof().IsThreeDofEnable()
                                                         ? DataAnalysisDefine::THREE_DOF_MODE_OPEN
                                                         : DataAnalysisDefine::THREE_DOF_MODE_OFF);
    SetThreeDofSelected();
}

void ShortcutPresenter::SetThreeDofSelected() {
    if (VadevFramework::UIBtnOnHover* hover = m_View->ThreeDOFHover())
        hover->SetSelectState(ThreeDof().IsThreeDofEnable());
}

void ShortcutPresenter::SetRecordSelected(bool on) {
    if (VadevFramework::UIBtnOnHover* hover = m_View->ScreenRecordHover()) hover->SetSelectState(on);
}

// ---- Events

void ShortcutPresenter::OnFinish3Dof(int, const Engine::ObjectArray& param) {
    auto finished = VadevFramework::EventFlag(param, "ShortcutPresenter.OnFinish3Dof");
    // An event without a readable flag changes nothing.
    if (!finished) return;
    is3DofFinish = *finished;
    // A false flag is only stored, which keeps On3DOFBtnClick from toggling; it does not switch
    // the mode off.
    if (is3DofFinish) Set3Dof(true);
}

void ShortcutPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) { SendShortcutClosed(); }

// Reads the mode from the manager and ignores the event's parameters, so the look cannot follow a
// stale value.
void ShortcutPresenter::On3DofChange(int, const Engine::ObjectArray&) { SetThreeDofSelected(); }

void ShortcutPresenter::OnShortcutScreenRecord(int, const Engine::ObjectArray& param) {
    auto recording = VadevFramework::EventFlag(param, "ShortcutPresenter.OnShortcutScreenRecord");
    if (recording) SetRecordSelected(*recording);
}

void ShortcutPresenter::OnVolumeChange(int, const Engine::ObjectArray&) {
    SystemVolume::SetVolume(m_View->AudioSlider(), nullptr);
}

void ShortcutPresenter::OnBrightnessChange(int, const Engine::ObjectArray&) {
    SystemBrightness::OnBrightnessChange(m_View->BrightnessSlider(), nullptr);
}

void ShortcutPresenter::OnBackBtnDown() {
    // Unlike in OnBgBtnClick, the close is announced before the view goes, and TouchSend is left
    // to OnHideStart.
    SendShortcutClosed();
    VadevFramework::UIManager::Instance().Pop();
}

}  // namespace Nimbo
