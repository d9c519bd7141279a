#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "engine/events/RaycastResult.h"
#include "framework/tasks/Task.h"
#include "media/files/IFileManagerModel.h"
#include "media/settings/IVideoPlayerModel.h"
#include "media/video/IVideoPlayerView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The video player screen's logic (view 10): opens the video at the
// model's Index of the shared file list, restores its saved layout, shape
// and position, runs the control bar on its timers, seeks by the slider,
// the touch pad and the voice words, steps to the nearest movie before or
// after, saves the position on hide and step, and drives the settings
// panel (layout, shape, speed, size, subtitles, audio tracks). The sphere
// shapes turn 3DoF on while they show unless it was on at entry.
//
// Timers are real-time; the progress timer runs from UpdateProgress(true)
// until Clear, the next UpdateProgress or hiding. Listeners (touch pad,
// pointer, bus events, back key, voice words) are held while shown. Every
// player operation does nothing without a player. Main thread only.
class VideoPlayerPresenter : public VadevFramework::PresenterBase<IVideoPlayerView>, public IVideoPlayerPresenter {
public:
    static constexpr const char* m_PlayKey = "PlayVoice";
    static constexpr const char* m_PauseKey = "PauseVoice";
    static constexpr const char* m_NextKey = "NextOneVoice";
    static constexpr const char* m_PrevKey = "PreviousOneVoice";
    static constexpr const char* m_FastForwardKey = "FastForwardVoice";
    static constexpr const char* m_RewindKey = "RewindVoice";

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnPlayPauseBtnClick() override;
    void OnBeforeBtnClick() override;
    void OnNextBtnClick() override;
    void OnChangeProgress(float progress) override;
    void OnChangeSpeed(float speed) override;
    void OnChangeScreenSize(float size) override;
    void ChangeSTTimeOffset(float seconds) override;
    void OnBeginDragSlider() override;
    void OnDragSlider() override;
    void OnEndDragSlider() override;
    void Change3DType(Movie3DType type) override;
    void ChangeScreenType(MovieScreenType type) override;
    void ActiveSubTitleSubView() override;
    void FreeMode(bool active) override;
    void OnSettingBtnClick() override;
    void OnMoreSettingBtnClick() override;
    void OnHomeSettingBtnClick() override;

    // Voice words.
    void PlayAction();
    void PauseAction();
    void NextAction();
    void PrevAction();
    void FastForwardAction();
    void RewindAction();

    // Touch pad and pointer.
    void OnDoubleTap();
    void OnTouchStart();
    void OnTouchUp();
    void OnSimpleTap();
    void OnPointerEnterEvent(Engine::RaycastResult hit, Engine::GameObject* interactive);
    void OnPointerExitEvent(Engine::GameObject* previous);

    // Bus events.
    void OnSliderSwipe(int key, const Engine::ObjectArray& param);
    void OnHomeDown(int key, const Engine::ObjectArray& param);
    void OnSelectSubTitle(int key, const Engine::ObjectArray& param);
    void OnSelectAudioTracker(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();

    // The player's callbacks.
    void ReadyToPlay();
    void OnGetVideoSize(int width, int height);

    bool IsPause() const { return m_Pause; }
    float ScreenCase() const { return m_ScreenCase; }
    float MultiSpeed() const { return m_MultiSpeed; }
    int MenuTimerId() const { return m_MenuTimerId; }
    int SliderTimerId() const { return m_SliderTimerId; }
    const std::string& BeforeMoviePath() const { return m_BeforeMoviePath; }
    const std::string& NextMoviePath() const { return m_NextMoviePath; }

private:
    Quorvel::IJKPlayerOrrin::IJKMediaPlayer* Player() const;
    // False when the video could not be opened (the screen has then quit).
    bool SetupInfo();
    bool IsShown() const;
    void Clear();
    void GetSettingCallback(bool success);
    void GetBeforeNext();
    void SaveProgress();
    void UpdateProgress(bool update);
    void ShowProgress();
    void SeekAndShow(float fraction);
    void RunMenuTimer(float seconds);
    void CancelMenuTimer();
    bool IsMenuShown() const;
    void SetSimpleTapListening(bool listen);
    void SetListening(bool listen);
    void SetVoiceWords(bool on);
    void InitSubTitle();
    void InitAudioTracker();
    void RefreshSubtitle();
    void FreeModeExit();
    void CancelSubTitleTask();
    void SendFollowCamera();

    std::shared_ptr<IFileManagerModel> m_FileModel;
    std::shared_ptr<IVideoPlayerModel> m_VideoModel;
    Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer> m_Player;
    int m_SliderTimerId = -1;
    int m_MenuTimerId = -1;
    bool m_Pause = false;
    bool m_HoverObj = false;
    bool m_SimpleTap = false;
    bool m_FirstShow = false;
    float m_ScreenCase = 16.0f / 9.0f;
    std::string m_BeforeMoviePath;
    std::string m_NextMoviePath;
    int m_BeforeMovieIndex = -1;
    int m_NextMovieIndex = -1;
    float m_MultiSpeed = 1;
    bool m_IsSpaceMode = false;
    std::shared_ptr<VadevFramework::Task> m_SubTitleTask;
};

}  // namespace Nimbo
