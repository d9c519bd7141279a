// The settings panel's side of VideoPlayerPresenter: layout and shape,
// the 3DoF mode of the sphere shapes, speed and picture size, subtitles
// and their offset, audio tracks.
#include <string>

#include "engine/core/Debug.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "media/video/FlatScreenSize.h"
#include "media/video/VideoPlayerPresenter.h"
#include "media/video/VideoTimeMath.h"
#include "shell/android/AndroidUtils.h"
#include "shell/toast/Toast.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::ViewEventID;

constexpr float kFillSize = 16.0f / 9.0f;
constexpr float kSettingsPermissionToastSeconds = 3;
constexpr const char* kAllFiles = "ALL_FILES";

// The subtitle task's one step: the chosen file opened on the player.
Engine::Routine EnableSubtitleStep(Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer> player, std::string path) {
    if (auto* live = player.Get()) live->EnableSubtitle(path);
    co_return;
}

// The row index an event carries as its one parameter; nothing without one.
std::optional<int> ChosenRow(const Engine::ObjectArray& param, const char* listener) {
    if (param.empty()) return std::nullopt;
    if (const int* index = param[0].As<int>()) return *index;
    Engine::Debug::LogError(std::string(listener) + ": \"" + param[0].ToString() + "\" is not a row index");
    return std::nullopt;
}

}  // namespace

// ---- Layout and shape

void VideoPlayerPresenter::Change3DType(Movie3DType type) {
    m_View->Change3DType(type);
    m_VideoModel->ChangeE3DType(type);
}

void VideoPlayerPresenter::ChangeScreenType(MovieScreenType type) {
    FreeMode(type != MovieScreenType::TypeSurface);
    m_View->ChangeScreenType(type);
    m_VideoModel->ChangeScreenType(type);
}

void VideoPlayerPresenter::FreeMode(bool active) {
    auto& threeDof = VadevFramework::ThreeDofManager::Instance();
    if (!m_IsSpaceMode) threeDof.SetIsThreeDofEnable(active);
    SendFollowCamera();
}

void VideoPlayerPresenter::FreeModeExit() {
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(m_IsSpaceMode);
    SendFollowCamera();
}

void VideoPlayerPresenter::SendFollowCamera() {
    EventSystemManager::Instance().Send(ViewEventID::OnFollowCamera,
                                        {VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable()});
}

// ---- Pages

void VideoPlayerPresenter::OnMoreSettingBtnClick() { m_View->ShowMoreSettingCanvas(); }

void VideoPlayerPresenter::OnHomeSettingBtnClick() { m_View->ShowHomeSettingCanvas(); }

// ---- Speed and size

void VideoPlayerPresenter::OnChangeSpeed(float speed) {
    m_MultiSpeed = speed;
    if (auto* player = Player()) player->SetSpeed(speed);
    m_View->OnChangeSpeed(speed);
}

void VideoPlayerPresenter::OnChangeScreenSize(float size) {
    m_ScreenCase = size;
    if (size == kFillSize) {
        m_View->ChangeScreenSize(FlatScreenSize::kFill.x, FlatScreenSize::kFill.y, false);
        return;
    }
    auto* player = Player();
    const glm::vec2 video = FlatScreenSize::VideoSizeOrFill(player && player->IsGetVideoSize(),
                                                            player ? player->GetVideoSize() : glm::vec2(0));
    m_View->ChangeScreenSize(video.x, video.y, true);
}

void VideoPlayerPresenter::OnGetVideoSize(int, int) { OnChangeScreenSize(m_ScreenCase); }

// ---- Subtitles

void VideoPlayerPresenter::RefreshSubtitle() { m_View->SetSubTitleList(m_VideoModel->SubTitleArr()); }

void VideoPlayerPresenter::CancelSubTitleTask() {
    if (m_SubTitleTask) m_SubTitleTask->Stop();
    m_SubTitleTask.reset();
}

void VideoPlayerPresenter::InitSubTitle() {
    CancelSubTitleTask();
    if (auto* line = m_View->SubTitleText()) line->SetText("");
    auto* player = Player();
    int state = 0;
    if (m_VideoModel->SelectedSubTitle().empty()) {
        if (player) player->DisableSubtitle();
    } else {
        m_SubTitleTask = VadevFramework::Task::CreateTask(EnableSubtitleStep(
            Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer>(player), m_VideoModel->SelectedSubTitle()));
        EventSystemManager::Instance().Send(ViewEventID::OnSelectSubTitle);
        state = 1;
    }
    m_View->ChangeSubTitleSubView(state);
    ChangeSTTimeOffset(0);
}

void VideoPlayerPresenter::ActiveSubTitleSubView() {
    const auto& list = m_FileModel->FileDataList();
    if (AndroidUtils::HasPermission(kAllFiles)) {
        if (!m_SubTitleTask) {
            m_VideoModel->RequestSubTitleArray(list);
            RefreshSubtitle();
            InitSubTitle();
        }
        m_View->ChangeSubTitleSubView(m_VideoModel->SelectedSubTitle().empty() ? 0 : 1);
        m_View->SetSubtitlePageToggle(true);
        return;
    }
    m_VideoModel->RequestSubTitleArray(list);
    RefreshSubtitle();
    if (!m_VideoModel->SubTitleArr().empty()) {
        m_View->ChangeSubTitleSubView(1);
        m_View->SetSubtitlePageToggle(true);
        return;
    }
    Toast::ShowIconToast(ToastType::warning, VadevFramework::TDLanguageTable::Get("PermissionToast"),
                         kSettingsPermissionToastSeconds);
    AndroidUtils::RequestPermission(kAllFiles);
}

void VideoPlayerPresenter::OnSelectSubTitle(int, const Engine::ObjectArray& param) {
    const std::optional<int> row = ChosenRow(param, "VideoPlayerPresenter.OnSelectSubTitle");
    if (!row) return;
    const auto& files = m_VideoModel->SubTitleArr();
    if (*row < 0 || *row >= static_cast<int>(files.size())) {
        Engine::Debug::LogError("VideoPlayerPresenter.OnSelectSubTitle: no subtitle file " + std::to_string(*row));
        return;
    }
    if (files[*row] == m_VideoModel->SelectedSubTitle()) return;
    m_VideoModel->SetSelectedSubTitle(files[*row]);
    if (auto* player = Player()) player->DisableSubtitle();
    InitSubTitle();
}

void VideoPlayerPresenter::ChangeSTTimeOffset(float seconds) {
    auto* player = Player();
    IMediaSubtitles* cues = player ? player->Subtitles() : nullptr;
    const bool reset = seconds == 0;
    if (cues) {
        if (reset)
            cues->ResetSubTitleTime();
        else
            cues->AddSubTitleTime(seconds);
    }
    if (auto* text = m_View->STTimeText())
        text->SetText(VideoTimeMath::OffsetText(cues ? cues->SubTitleOffsetTime() : 0, reset));
}

// ---- Audio tracks

void VideoPlayerPresenter::InitAudioTracker() {
    auto* player = Player();
    const int count = player ? player->GetAudioTrackCount() : 0;
    m_View->ChangeAudioTrackerSubView(count > 0);
    if (count <= 0) return;
    m_View->SetAudioTrackList(count);
    EventSystemManager::Instance().Send(ViewEventID::OnSelectAudioTracker, {m_VideoModel->AudioTrackIndex()});
}

void VideoPlayerPresenter::OnSelectAudioTracker(int, const Engine::ObjectArray& param) {
    const std::optional<int> row = ChosenRow(param, "VideoPlayerPresenter.OnSelectAudioTracker");
    if (!row) return;
    if (auto* player = Player()) player->SetAudioTrack(*row);
    m_VideoModel->SetAudioTrackIndex(*row);
    EventSystemManager::Instance().Send(ViewEventID::OnSelectAudioTracker);
}

}  // namespace Nimbo
