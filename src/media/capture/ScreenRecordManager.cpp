/*
 * Runs a screen recording from request to closed panel. Use makes its checks and calls Play, which
 * readies the panel, registers the ways to stop and starts a countdown timer; the last tick calls
 * RecordStart, which hands over to the Record driver and starts the storage timer. The stop
 * button, stop word, pause event, storage timer and driver all end in RecordStop, so it has to
 * bear being called twice for one recording. isRecorder covers countdown and recording, and
 * m_Generation tells one start from the next.
 */
#include "media/capture/ScreenRecordManager.h"

#include <cstdio>
#include <exception>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "framework/util/TransformExtends.h"
#include "framework/util/UniError.h"
#include "media/capture/CaptureFiles.h"
#include "media/capture/CaptureToast.h"
#include "media/capture/Record.h"
#include "media/capture/ScreenshotManager.h"
#include "shell/android/AndroidUtils.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "ui/UIComponentRegister.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::Timer;
using VadevFramework::TransformExtends;
using VadevFramework::ViewEventID;

constexpr float kRepeatSeconds = 1;
constexpr float kStorageToastSeconds = 3;
constexpr float kHintSeconds = 3;
// One blink is fade up, hold, fade down, hold: four steps of 0.8 s, 3.2 s in all.
constexpr float kBlinkStep = 0.8f;
constexpr float kBlinkLow = 0.5f;

// Wraps a lookup under root; the texts, button and driver are tested before use, since a panel may
// lack them or be gone.
template <class T>
Engine::Ref<T> Part(Engine::Transform* root, std::string_view path) {
    return Engine::Ref<T>(TransformExtends::Find<T>(root, path));
}

void SendFollowCamera(bool follow) { EventSystemManager::Instance().Send(ViewEventID::OnFollowCamera, {follow}); }

std::string StopWord() { return TDLanguageTable::Get("ScreenRecordStopVoice"); }

}  // namespace

// True means the one-time hint was already shown; a missing preference reads as 0, so the hint is
// still due.
void ScreenRecordManager::OnSingletonInit() { m_IsRecordInfoEnable = Engine::PlayerPrefs::GetInt(kInfoKey, 0) != 0; }

void ScreenRecordManager::Reset() {
    m_Listeners.UnRegisterAll();
    if (m_Quence) m_Quence->Kill();
    m_Quence.reset();
    isRecorder = isTimer = m_HintPending = m_Blinking = false;
    m_Generation = 0;
    timer1Id = timerId = -1;
    m_ScreenRecord = {};
    m_CanvasGroup = m_TimeCanvasGroup = m_RecordCanvasGroup = m_RecordingCanvasGroup = {};
    m_ImmTime = m_RecordTime = {};
    m_FinishButton = {};
    m_Record = {};
    // Reads the saved preference again, so a hint already shown stays marked as shown.
    OnSingletonInit();
}

void ScreenRecordManager::SetIsRecordInfoEnable(bool value) {
    if (value == m_IsRecordInfoEnable) return;
    m_IsRecordInfoEnable = value;
    Engine::PlayerPrefs::SetInt(kInfoKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

std::string ScreenRecordManager::TimeText(int seconds) {
    char text[24];
    // There is no hours field: 3725 s gives 62 minutes and 5 seconds, "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ScreenRecordManager::SetTime(float time) {
    if (m_RecordTime) m_RecordTime->SetText(TimeText(static_cast<int>(time)));
}

void ScreenRecordManager::PlaySoundEffect() {
    if (VadevFramework::SoundEffectManager::Instance().IsSoundEffectEnable() && !m_AudioName.empty())
        VadevFramework::AudioManager::Instance().PlaySound(m_AudioName);
}

void ScreenRecordManager::SendShortcut(bool recording) {
    EventSystemManager::Instance().Send(ViewEventID::ShortcutScreenRecord, {recording});
}

void ScreenRecordManager::Use() {
    if (isRecorder) {
        CaptureToast::Show(ToastType::warning, "ScreenRecordRepeatTip", kRepeatSeconds);
        return;
    }
    // The limit itself passes: 299 is refused, 300 goes on.
    if (AndroidUtils::GetAvailableInternalMemorySize() < kLowStorage) {
        Toast::ShowIconToast(ToastType::error, TDLanguageTable::Get("StorageSpaceNo"), kStorageToastSeconds);
        return;
    }
    // isRecorder is already false while a stopped recording is still being finished, so the driver
    // is asked about each path.
    CaptureFiles::DeleteLeftoverRecordings(
        [this](const std::string& path) { return m_Record && m_Record->IsWriting(path); });
    Play();
}

bool ScreenRecordManager::MakePanel() {
    // The panel is kept between recordings and only shown again; once the reference tests empty, a
    // new one is built.
    if (m_ScreenRecord) {
        CanvasGroupExtends::SetActive(m_CanvasGroup.Get(), true);
        return true;
    }
    auto prefab = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(m_ABPath, kPanelName);
    Engine::GameObject* parent = Engine::GameObject::FindWithTag(ScreenshotManager::kScreenUITag);
    if (!prefab || !parent) {
        VadevFramework::UniError::Log("ScreenRecordManager", "Use", "no recording panel (its template or ScreenUI)");
        // Nothing has been stored yet, so the next Use tries again from the start.
        return false;
    }
    VadevFramework::UIComponentRegister::RegistAll();  // the panel is no view: its widgets are registered here
    Engine::GameObject* panel = Engine::Object::Instantiate(prefab, parent->transform());
    panel->SetName(kPanelName);
    m_ScreenRecord = Engine::Ref<Engine::GameObject>(panel);
    Engine::CanvasGroup* group = panel->GetComponent<Engine::CanvasGroup>();
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(group ? group : panel->AddComponent<Engine::CanvasGroup>());
    Engine::Transform* root = panel->transform();
    m_TimeCanvasGroup = Part<Engine::CanvasGroup>(root, "PnlMain/TimeBG");
    m_ImmTime = Part<Engine::Text>(root, "PnlMain/TimeBG/Text");
    m_RecordCanvasGroup = Part<Engine::CanvasGroup>(root, "PnlMain/RecordBG");
    m_RecordTime = Part<Engine::Text>(root, "PnlMain/RecordBG/Time");
    m_RecordingCanvasGroup = Part<Engine::CanvasGroup>(root, "PnlMain/RecordBG/Recording");
    m_FinishButton = Part<VadevFramework::UIOnHoverTap>(root, "PnlMain/RecordBG/EndButton");
    m_Record = Part<Record>(root, "PnlMain/RecordBG/Record");
    if (auto label = Part<Engine::Text>(root, "PnlMain/RecordBG/EndButton/Text"))
        label->SetText(TDLanguageTable::Get("ScreenRecordStopTxt"));
    CanvasGroupExtends::SetActive(m_CanvasGroup.Get(), true);
    return true;
}

void ScreenRecordManager::Play() {
    if (!MakePanel()) return;
    if (m_FinishButton) m_FinishButton->SetTapEvent([this] { RecordStop(); });
    // Must come before the lines below: it clears isRecorder and removes the listeners and the
    // stop word that they set up.
    RecordReset();
    isRecorder = true;
    // Raised before the countdown, so a driver still saving the previous file sees a different
    // number and leaves this panel open.
    ++m_Generation;
    m_Listeners.Register(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE,
                         OnEvent::Bind<&ScreenRecordManager::OnApplicationPause>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&ScreenRecordManager::OnSpaceMode>(this));
    SendFollowCamera(VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable());
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>())
        voice->RegisterVoice(
            StopWord(),
            [this] {
                // Set before RecordStop, which reads it to decide whether the hint clears the
                // flag; the result toast is delayed by it too.
                Toast::IsVoice = true;
                RecordStop();
            },
            "", false);
    AndroidUtils::ChangeScreenRecord(true);
    SendShortcut(true);
    timer1Id = Timer::Instance().Post2Scale([this](int tick) { OnCountdown(tick); }, kTickSeconds, kTicks);
}

// Ticks 1, 2 and 3 show 3, 2 and 1; tick 4 hides the number and starts the recording.
void ScreenRecordManager::OnCountdown(int tick) {
    if (tick < kTicks) {
        isTimer = true;
        CanvasGroupExtends::SetActive(m_TimeCanvasGroup.Get(), true);
        if (m_ImmTime) m_ImmTime->SetText(std::to_string(kTicks - tick));
        return;
    }
    // The timer has run its last tick, so RecordStop must not cancel this id.
    timer1Id = -1;
    CanvasGroupExtends::SetActive(m_TimeCanvasGroup.Get(), false);
    CanvasGroupExtends::SetActive(m_RecordCanvasGroup.Get(), true);
    m_Blinking = true;
    Blink();
    RecordStart();
    isTimer = false;
}

void ScreenRecordManager::Blink() {
    if (!m_Blinking || !m_RecordingCanvasGroup) return;
    Engine::CanvasGroup* indicator = m_RecordingCanvasGroup.Get();
    m_Quence = Engine::Tweens::NewSequence();
    m_Quence->Append(Engine::Tweens::Fade(indicator, 1, kBlinkStep))
        .AppendInterval(kBlinkStep)
        .Append(Engine::Tweens::Fade(indicator, kBlinkLow, kBlinkStep))
        .AppendInterval(kBlinkStep);
    // Each finished cycle starts the next, until m_Blinking is false or the indicator is gone.
    m_Quence->OnComplete([this] { Blink(); });
}

void ScreenRecordManager::RecordStart() {
    if (m_Record) m_Record->StartClick();
    // 15 checks 120 s apart cover 1800 s, the driver's default maxDuration.
    timerId = Timer::Instance().Post2Scale(
        [this](int) {
            if (AndroidUtils::GetAvailableInternalMemorySize() >= kLowStorage) return;
            Toast::ShowIconToast(ToastType::error, TDLanguageTable::Get("ScreenRecordNoSpace"), kStorageToastSeconds);
            RecordStop();
        },
        kStorageCheckSeconds, kStorageChecks);
}

// Brings the panel and listeners to their idle state, both before a start and at a stop.
void ScreenRecordManager::RecordReset() {
    if (m_RecordTime) m_RecordTime->SetText(TimeText(0));
    if (m_ImmTime) m_ImmTime->SetText("3");
    // EndClick goes only to a run in progress: after a user's stop, the driver's own later
    // RecordStop finds isRecorder false and skips it.
    if (m_Record && isRecorder) m_Record->EndClick(isTimer);
    isRecorder = false;
    AndroidUtils::ChangeScreenRecord(false);
    CanvasGroupExtends::SetActive(m_RecordCanvasGroup.Get(), false);
    CanvasGroupExtends::SetActive(m_TimeCanvasGroup.Get(), true);
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>())
        voice->UnRegisterVoice(StopWord(), "");
    m_Listeners.UnRegisterAll();
}

void ScreenRecordManager::RecordStop() {
    if (!m_ScreenRecord) return;
    RecordReset();
    isTimer = false;
    CanvasGroupExtends::SetActive(m_CanvasGroup.Get(), false);
    // Cleared before the kill, so a completion callback cannot chain another blink.
    m_Blinking = false;
    if (m_Quence) m_Quence->Kill();
    m_Quence.reset();
    SendShortcut(false);
    if (timerId != -1) Timer::Instance().Cancel(timerId);
    if (timer1Id != -1) Timer::Instance().Cancel(timer1Id);
    timerId = timer1Id = -1;
    if (m_IsRecordInfoEnable || m_HintPending) return;
    // Keeps the driver's second RecordStop from scheduling the hint twice within the 2.5 s.
    m_HintPending = true;
    // Copied now, because the shared flag may have changed when the timer fires.
    const bool voice = Toast::IsVoice;
    Timer::Instance().Post2Scale(
        [this, voice](int) {
            m_HintPending = false;
            Toast::Show(TDLanguageTable::Get("ScreenRecordOneTip"), kHintSeconds);
            // Saved only once the hint is shown, so a process that ends earlier shows it after a
            // later stop.
            SetIsRecordInfoEnable(true);
            if (voice) Toast::IsVoice = false;
        },
        kHintDelay);
}

void ScreenRecordManager::OnApplicationPause(int, const Engine::ObjectArray& param) {
    // Neither a missing flag nor false stops the recording; only true does.
    if (VadevFramework::EventFlag(param, "ScreenRecordManager.OnApplicationPause") != true) return;
    try {
        RecordStop();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
}

void ScreenRecordManager::OnSpaceMode(int, const Engine::ObjectArray& param) {
    if (auto flag = VadevFramework::EventFlag(param, "ScreenRecordManager.OnSpaceMode")) SendFollowCamera(*flag);
}

}  // namespace Nimbo
