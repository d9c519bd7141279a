/*
 * Runs the narration as a chain of callbacks: a clip starts, its end posts a timer, and the timer
 * moves to the next step and starts the next clip. dIndex holds the place in that chain, and the
 * subtitle key and the clip key are both derived from it. Listeners and the back handler are added
 * on showing and removed on hiding, so the two methods have to mirror each other. Finish silences
 * the sound and the timers before it takes the view away.
 */
#include "settings/definition/DefinitionPresenter.h"

#include "framework/events/ids/AndroidEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "shell/navigation/BackLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::TouchEventController;

// Adding and removing each build their own delegate through this helper, so both name the same
// method and presenter. Changing the binding in one place only would leave the old handler
// registered.
BackLogic::Action DefinitionBackHandler(DefinitionPresenter* presenter) {
    return BackLogic::Action::Bind<&DefinitionPresenter::Finish>(presenter);
}

Engine::Delegate<void()> DefinitionLongTap(DefinitionPresenter* presenter) {
    return Engine::Delegate<void()>::Bind<&DefinitionPresenter::Finish>(presenter);
}

VadevFramework::OnEvent DefinitionHomeKey(DefinitionPresenter* presenter) {
    return VadevFramework::OnEvent::Bind<&DefinitionPresenter::OnHomeBtnDown>(presenter);
}

}  // namespace

std::string DefinitionPresenter::AudioKey(int n) {
    return n <= kStepsBeforePause ? "DefinitionAudio" + std::to_string(n)
                                  : "DefinitionNextAudio" + std::to_string(n - kStepsBeforePause);
}

std::string DefinitionPresenter::SubtitleKey(int n) { return "DefinitionSubtitle" + std::to_string(n); }

void DefinitionPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (auto* close = m_View->CloseButton()) close->SetTapEvent([this] { Finish(); });
}

void DefinitionPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(VadevFramework::AndroidEventID::HomeBtnDown, DefinitionHomeKey(this));
    TouchEventController::Instance().OnLongTapStart.AddListener(DefinitionLongTap(this));
    BackLogic::Instance().Push(DefinitionBackHandler(this));
    StartNarration();
}

void DefinitionPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegister(VadevFramework::AndroidEventID::HomeBtnDown, DefinitionHomeKey(this));
    TouchEventController::Instance().OnLongTapStart.RemoveListener(DefinitionLongTap(this));
    BackLogic::Instance().Pop(DefinitionBackHandler(this));
}

void DefinitionPresenter::Finish() {
    StopNarration();
    VadevFramework::UIManager::Instance().Pop();
}

void DefinitionPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) { StopNarration(); }

void DefinitionPresenter::StartNarration() {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_SETTING,
        VadevFramework::SDKAdapter::DataAnalysisDefine::DEFINITION, {});
    dIndex = 1;
    ShowSubtitle();
    PlayClip();
}

void DefinitionPresenter::ShowSubtitle() {
    // Without the text part the narration goes on as sound alone.
    if (Engine::Text* subtitle = m_View->SubtitleModeText())
        subtitle->SetText(VadevFramework::TDLanguageTable::Get(SubtitleKey(dIndex)));
}

void DefinitionPresenter::PlayClip() {
    definitionAudioId = VadevFramework::AudioManager::Instance().PlaySound(
        VadevFramework::TDLanguageTable::Get(AudioKey(dIndex)), false,
        [this, life = m_Life.Watch()](int) {
            // The watcher is tested before any member is touched, since the clip can end after the
            // presenter is destroyed.
            if (!life.expired()) OnClipEnd();
        },
        -1);
}

void DefinitionPresenter::OnClipEnd() {
    if (dIndex >= kSteps) {
        dIndex = 1;
        return;
    }
    // dIndex still names the clip that has just ended: after clip 6 the wait is 30 s, after clip 5
    // or 7 it is 0. A wait of 0 goes through the timer as well, so the next clip is not started
    // from inside the audio callback.
    const float delay = dIndex == kStepsBeforePause ? kPauseSeconds : 0;
    timer1Id = VadevFramework::Timer::Instance().Post2Scale(
        [this, life = m_Life.Watch()](int) {
            if (!life.expired()) NextStep();
        },
        delay);
}

void DefinitionPresenter::NextStep() {
    // The index moves first, because the subtitle and the clip below both build their keys from
    // it.
    ++dIndex;
    ShowSubtitle();
    VadevFramework::AudioManager::Instance().Stop(definitionAudioId);
    PlayClip();
}

void DefinitionPresenter::StopNarration() {
    VadevFramework::AudioManager::Instance().Stop(definitionAudioId);
    VadevFramework::Timer::Instance().Cancel(timer1Id);
    VadevFramework::Timer::Instance().Cancel(timer2Id);
}

}  // namespace Nimbo
