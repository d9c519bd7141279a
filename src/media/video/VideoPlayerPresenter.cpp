#include "media/video/VideoPlayerPresenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/core/AutoBuildFields.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tasks/Timer.h"
#include "media/video/VideoTimeMath.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "ui/input/SuperPointerListener.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::PointerRayEventID;
using VadevFramework::SuperPointerListener;
using VadevFramework::TouchEventController;
using VadevFramework::ViewEventID;
using PlayerTouch = Engine::Delegate<void()>;

constexpr float kReadyMenuSeconds = 5;
constexpr float kProgressSeconds = 1;
constexpr float kOpenFailedToastSeconds = 3;
constexpr const char* kOpenFailedToast = "视频解析失败！";
constexpr const char* kVoiceUsage = "Nimbo_Voice";

void PlayerUsage(const char* eventId, const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(eventId, label, {});
}

void SendShowRay(bool show) { EventSystemManager::Instance().Send(PointerRayEventID::OnShowRay, {show}); }

BackLogic::Action PlayerBackHandler(VideoPlayerPresenter* presenter) {
    return BackLogic::Action::Bind<&VideoPlayerPresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void VideoPlayerPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_FileModel);
    fields.Field(m_VideoModel);
    PresenterBase::DeclareAutoBuild(fields);
}

Quorvel::IJKPlayerOrrin::IJKMediaPlayer* VideoPlayerPresenter::Player() const { return m_Player.Get(); }

void VideoPlayerPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Player = Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer>(m_View->Player());
}

void VideoPlayerPresenter::OnDestroy() {
    if (auto* player = Player()) {
        player->Stop();
        player->Release();
    }
    m_Listeners.UnRegisterAll();
    PresenterBase::OnDestroy();
}

// ---- Showing and hiding

void VideoPlayerPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_IsSpaceMode = VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable();
    if (auto* player = Player()) player->Init();
    // A video that cannot be opened has popped the screen already (its hide
    // has run): nothing is subscribed for a screen that is gone.
    if (!SetupInfo() && !IsShown()) return;
    SetListening(true);
    SetVoiceWords(true);
}

void VideoPlayerPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    SaveProgress();
    if (auto* player = Player()) player->Stop();
    Clear();
    m_HoverObj = m_SimpleTap = m_FirstShow = false;
    SetListening(false);
    SendShowRay(true);
    EventSystemManager::Instance().Send(ViewEventID::CloseLoadThumbnail);
    FreeModeExit();
    SetVoiceWords(false);
}

void VideoPlayerPresenter::SetListening(bool listen) {
    TouchEventController& touch = TouchEventController::Instance();
    using Hit = SuperPointerListener::HitNotice::Callback;
    using Exit = SuperPointerListener::ExitNotice::Callback;
    const auto doubleTap = PlayerTouch::Bind<&VideoPlayerPresenter::OnDoubleTap>(this);
    const auto touchStart = PlayerTouch::Bind<&VideoPlayerPresenter::OnTouchStart>(this);
    const auto touchUp = PlayerTouch::Bind<&VideoPlayerPresenter::OnTouchUp>(this);
    const auto enter = Hit::Bind<&VideoPlayerPresenter::OnPointerEnterEvent>(this);
    const auto exit = Exit::Bind<&VideoPlayerPresenter::OnPointerExitEvent>(this);
    const auto subtitle = OnEvent::Bind<&VideoPlayerPresenter::OnSelectSubTitle>(this);
    const auto audio = OnEvent::Bind<&VideoPlayerPresenter::OnSelectAudioTracker>(this);
    const auto swipe = OnEvent::Bind<&VideoPlayerPresenter::OnSliderSwipe>(this);
    const auto home = OnEvent::Bind<&VideoPlayerPresenter::OnHomeDown>(this);
    if (listen) {
        touch.OnDoubleTap.AddListener(doubleTap);
        touch.OnTouchStart.AddListener(touchStart);
        touch.OnTouchUp.AddListener(touchUp);
        SuperPointerListener::OnPointerEnterEvent.Add(enter);
        SuperPointerListener::OnPointerExitEvent.Add(exit);
        m_Listeners.Register(ViewEventID::OnSelectSubTitle, subtitle);
        m_Listeners.Register(ViewEventID::OnSelectAudioTracker, audio);
        BackLogic::Instance().Push(PlayerBackHandler(this));
        m_Listeners.Register(ViewEventID::OnSliderSwipe, swipe);
        m_Listeners.Register(AndroidEventID::HomeBtnDown, home);
        return;
    }
    touch.OnDoubleTap.RemoveListener(doubleTap);
    touch.OnTouchStart.RemoveListener(touchStart);
    touch.OnTouchUp.RemoveListener(touchUp);
    SuperPointerListener::OnPointerEnterEvent.Remove(enter);
    SuperPointerListener::OnPointerExitEvent.Remove(exit);
    m_Listeners.UnRegister(ViewEventID::OnSelectSubTitle, subtitle);
    m_Listeners.UnRegister(ViewEventID::OnSelectAudioTracker, audio);
    BackLogic::Instance().Pop(PlayerBackHandler(this));
    m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, home);
    m_Listeners.UnRegister(ViewEventID::OnSliderSwipe, swipe);
}

void VideoPlayerPresenter::SetVoiceWords(bool on) {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice) return;
    using Word = void (VideoPlayerPresenter::*)();
    const std::pair<const char*, Word> words[] = {
        {m_PlayKey, &VideoPlayerPresenter::PlayAction},
        {m_PauseKey, &VideoPlayerPresenter::PauseAction},
        {m_NextKey, &VideoPlayerPresenter::NextAction},
        {m_PrevKey, &VideoPlayerPresenter::PrevAction},
        {m_FastForwardKey, &VideoPlayerPresenter::FastForwardAction},
        {m_RewindKey, &VideoPlayerPresenter::RewindAction},
    };
    for (const auto& [key, action] : words) {
        if (on)
            voice->RegisterVoice(
                key, [this, word = action] { (this->*word)(); }, "", false);
        else
            voice->UnRegisterVoice(key, "");
    }
}

// ---- Opening a video

bool VideoPlayerPresenter::IsShown() const {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(static_cast<int>(ViewId::VideoPlayerView));
    return state && state->active;
}

bool VideoPlayerPresenter::SetupInfo() {
    Clear();
    const std::vector<FileDataRef>& list = m_FileModel->FileDataList();
    const int index = m_VideoModel->Index();
    m_VideoModel->SetPath(index >= 0 && index < static_cast<int>(list.size()) && list[index] ? list[index]->FullPath()
                                                                                             : std::string());
    bool opened = false;
    m_VideoModel->RequestSetting(
        [this, &opened](bool success) {
            GetSettingCallback(success);
            opened = success;
        },
        list);
    if (!opened) return false;
    GetBeforeNext();
    m_Pause = false;
    OnChangeSpeed(1);
    ChangeScreenType(m_VideoModel->EScreenType());
    Change3DType(m_VideoModel->E3DType());
    return true;
}

void VideoPlayerPresenter::Clear() {
    CancelMenuTimer();
    if (m_SliderTimerId != -1) VadevFramework::Timer::Instance().Cancel(m_SliderTimerId);
    m_SliderTimerId = -1;
    CancelSubTitleTask();
    SetSimpleTapListening(false);
    m_Pause = false;
}

void VideoPlayerPresenter::GetSettingCallback(bool success) {
    auto* player = Player();
    if (!success) {
        Toast::Show(kOpenFailedToast, kOpenFailedToastSeconds);
        if (player) player->Stop();
        VadevFramework::UIManager::Instance().Pop();
        return;
    }
    if (!player) return;
    player->LoadVideo(m_VideoModel->Path());
    player->OnPreparedAction.AddListener(Engine::Delegate<void()>::Bind<&VideoPlayerPresenter::ReadyToPlay>(this));
    player->OnVideoSizeChangedAction.AddListener(
        Engine::Delegate<void(int, int)>::Bind<&VideoPlayerPresenter::OnGetVideoSize>(this));
    RefreshSubtitle();
}

void VideoPlayerPresenter::GetBeforeNext() {
    const std::vector<FileDataRef>& list = m_FileModel->FileDataList();
    const int index = m_VideoModel->Index();
    const int count = static_cast<int>(list.size());
    auto isMovie = [&list](int i) { return list[i] && list[i]->FileType() == VadevFramework::FileType::Movie; };
    m_BeforeMoviePath.clear();
    m_NextMoviePath.clear();
    m_BeforeMovieIndex = m_NextMovieIndex = -1;
    for (int i = std::min(index, count) - 1; i >= 0; --i)
        if (isMovie(i)) {
            m_BeforeMoviePath = list[i]->FullPath();
            m_BeforeMovieIndex = i;
            break;
        }
    for (int i = std::max(index + 1, 0); i < count; ++i)
        if (isMovie(i)) {
            m_NextMoviePath = list[i]->FullPath();
            m_NextMovieIndex = i;
            break;
        }
    if (auto* before = m_View->BeforeBtn()) before->SetInteractable(!m_BeforeMoviePath.empty());
    if (auto* next = m_View->NextBtn()) next->SetInteractable(!m_NextMoviePath.empty());
}

void VideoPlayerPresenter::ReadyToPlay() {
    auto* player = Player();
    if (!player) return;
    m_FirstShow = true;
    if (!IsMenuShown()) m_View->SetMenuActive(true);
    const std::string& path = m_VideoModel->Path();
    const auto& list = m_FileModel->FileDataList();
    const int index = m_VideoModel->Index();
    if (auto* title = m_View->MovieTilte(); title && index >= 0 && index < static_cast<int>(list.size()))
        title->SetText(list[index]->FileName());
    Engine::Debug::Log("VideoPlayer: playing " + path);
    m_View->ChangePauseState(m_Pause);
    player->SetSpeed(m_MultiSpeed);
    player->SetLoopType(true);
    InitSubTitle();
    InitAudioTracker();
    if (m_VideoModel->Progress() >= 1) m_VideoModel->SetProgress(0);
    if (auto* slider = m_View->TimeSlider()) slider->SetValueWithoutNotify(m_VideoModel->Progress());
    player->SeekTo(m_VideoModel->Progress());
    UpdateProgress(true);
    RunMenuTimer(kReadyMenuSeconds);
}

// ---- Stepping and saving

void VideoPlayerPresenter::SaveProgress() {
    if (auto* slider = m_View->TimeSlider()) m_VideoModel->SetProgress(slider->value());
}

void VideoPlayerPresenter::OnBeforeBtnClick() {
    if (m_BeforeMoviePath.empty()) return;
    SaveProgress();
    m_VideoModel->SetIndex(m_BeforeMovieIndex);
    if (auto* player = Player()) player->Stop();
    SetupInfo();
}

void VideoPlayerPresenter::OnNextBtnClick() {
    if (m_NextMoviePath.empty()) return;
    SaveProgress();
    m_VideoModel->SetIndex(m_NextMovieIndex);
    if (auto* player = Player()) player->Stop();
    SetupInfo();
}

// ---- Play, pause and seeking

void VideoPlayerPresenter::OnPlayPauseBtnClick() {
    auto* player = Player();
    if (!player) return;
    Engine::Slider* slider = m_View->TimeSlider();
    if (slider && slider->value() >= 1) {
        OnChangeProgress(0);
        player->Play();
        m_Pause = false;
    } else if (m_Pause) {
        player->Play();
        m_Pause = false;
    } else {
        player->Pause();
        m_Pause = true;
    }
    m_View->ChangePauseState(m_Pause);
}

void VideoPlayerPresenter::PlayAction() {
    auto* player = Player();
    if (!player || !m_Pause) return;
    player->Play();
    m_Pause = false;
    m_View->ChangePauseState(false);
    PlayerUsage(kVoiceUsage, "Video_Play");
}

void VideoPlayerPresenter::PauseAction() {
    auto* player = Player();
    if (!player || m_Pause) return;
    player->Pause();
    m_Pause = true;
    m_View->ChangePauseState(true);
    PlayerUsage(kVoiceUsage, "Video_Pause");
}

void VideoPlayerPresenter::NextAction() {
    auto* next = m_View->NextBtn();
    if (!next || !next->interactable()) return;
    OnNextBtnClick();
    PlayerUsage(kVoiceUsage, "Next_Series");
}

void VideoPlayerPresenter::PrevAction() {
    auto* before = m_View->BeforeBtn();
    if (!before || !before->interactable()) return;
    OnBeforeBtnClick();
    PlayerUsage(kVoiceUsage, "Prev_Series");
}

void VideoPlayerPresenter::FastForwardAction() {
    auto* player = Player();
    if (!player) return;
    const float fraction = VideoTimeMath::FastForwardFraction(player->GetCurrentPosition(), player->GetDuration());
    if (fraction < 0) return;
    player->SeekTo(fraction);
    PlayerUsage(kVoiceUsage, "FastForward");
    ShowProgress();
}

void VideoPlayerPresenter::RewindAction() {
    auto* player = Player();
    if (!player) return;
    const float fraction = VideoTimeMath::RewindFraction(player->GetCurrentPosition(), player->GetDuration());
    if (fraction < 0) return;
    player->SeekTo(fraction);
    PlayerUsage(kVoiceUsage, "Rewind");
    ShowProgress();
}

void VideoPlayerPresenter::OnChangeProgress(float progress) {
    auto* player = Player();
    if (!player) return;
    player->SeekTo(progress);
    ShowProgress();
    if (m_Pause) player->Pause();
}

void VideoPlayerPresenter::UpdateProgress(bool update) {
    VadevFramework::Timer& timer = VadevFramework::Timer::Instance();
    if (m_SliderTimerId != -1) timer.Cancel(m_SliderTimerId);
    m_SliderTimerId = -1;
    auto* player = Player();
    if (!player || !update) return;
    player->UpdateTime();
    ShowProgress();
    m_SliderTimerId = timer.Post2Really([this](int) { ShowProgress(); }, kProgressSeconds, -1);
}

void VideoPlayerPresenter::ShowProgress() {
    auto* player = Player();
    if (!player) return;
    const std::int64_t duration = player->GetDuration();
    const std::int64_t position = player->GetCurrentPosition();
    if (auto* slider = m_View->TimeSlider())
        slider->SetValueWithoutNotify(
            duration == 0 ? 0.0f : static_cast<float>(static_cast<double>(position) / static_cast<double>(duration)));
    if (auto* text = m_View->TimeProgressText()) text->SetText(VideoTimeMath::TimeText(position, duration));
}

void VideoPlayerPresenter::OnBeginDragSlider() {
    UpdateProgress(false);
    auto* player = Player();
    if (auto* touch = m_View->ProgressTouchSlider())
        touch->SetSpeed(VideoTimeMath::TouchSpeed(player ? player->GetDuration() : 0));
    m_View->SetProgressState(false);
}

void VideoPlayerPresenter::OnDragSlider() {
    auto* player = Player();
    Engine::Slider* slider = m_View->TimeSlider();
    if (!player || !slider) return;
    const auto seconds = static_cast<std::int32_t>(player->GetDuration()) / 1000;
    const auto at = static_cast<std::int32_t>(slider->value() * static_cast<float>(seconds));
    m_View->UpdateCenterTime(VideoTimeMath::MinutesSeconds(at));
    if (auto* text = m_View->TimeProgressText())
        text->SetText(VideoTimeMath::MinutesSeconds(at) + "/" + VideoTimeMath::MinutesSeconds(seconds));
}

void VideoPlayerPresenter::OnEndDragSlider() {
    Engine::Slider* slider = m_View->TimeSlider();
    if (slider) {
        if (!m_Pause && slider->value() == 1) slider->SetValueWithoutNotify(0);
        OnChangeProgress(slider->value());
    }
    m_View->UpdateCenterTime("");
    UpdateProgress(true);
    m_View->SetProgressState(true);
}

}  // namespace Nimbo
