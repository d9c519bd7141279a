#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "media/player/IJKMediaPlayer.h"
#include "media/settings/MovieTypes.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/TouchSlider.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The video player screen (view 10) as its presenter drives it: the
// native player, the control bar's nodes, the three screen surfaces and
// the settings panel. Getters answer null for a node the template lacks.
class IVideoPlayerView : public virtual VadevFramework::IView {
public:
    virtual Quorvel::IJKPlayerOrrin::IJKMediaPlayer* Player() const = 0;
    // The large pause sign, the play or pause sprite and the drag text's place.
    virtual void ChangePauseState(bool pause) = 0;
    // Hiding the bar hides the settings panel too.
    virtual void SetMenuActive(bool active) = 0;
    virtual Engine::CanvasGroup* MenuGroup() const = 0;
    virtual Engine::Text* MovieTilte() const = 0;
    virtual Engine::Text* TimeProgressText() const = 0;
    virtual Engine::Slider* TimeSlider() const = 0;
    virtual VadevFramework::TouchSlider* ProgressTouchSlider() const = 0;
    virtual VadevFramework::UIOnHoverTap* BeforeBtn() const = 0;
    virtual VadevFramework::UIOnHoverTap* NextBtn() const = 0;
    virtual Engine::Text* SubTitleText() const = 0;
    // The subtitle list's data: the full paths of the video's subtitle files.
    virtual void SetSubTitleList(const std::vector<std::string>& paths) = 0;
    // The audio list's data: the track count (rows 0 to count - 1), scrolled back to its start.
    virtual void SetAudioTrackList(int count) = 0;
    virtual Engine::Text* STTimeText() const = 0;
    // Listening (true) or not to the position slider's value changes.
    virtual void SetProgressState(bool listen) = 0;
    // The drag position text.
    virtual void UpdateCenterTime(const std::string& text) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
    virtual void Change3DType(Movie3DType type) = 0;
    virtual void OnChangeSpeed(float speed) = 0;
    virtual void ChangeScreenSize(float width, float height, bool oriSize) = 0;
    // 1: list and offset, 0: the empty notice, any other value: no change.
    virtual void ChangeSubTitleSubView(int state) = 0;
    virtual void SetSubtitlePageToggle(bool isOn) = 0;
    // True: the list, false: the empty notice.
    virtual void ChangeAudioTrackerSubView(bool hasTracks) = 0;
    virtual Engine::CanvasGroup* SettingViewCanvas() const = 0;
    virtual void SetSettingViewActive(bool active) = 0;
    virtual void ShowHomeSettingCanvas() = 0;
    virtual void ShowMoreSettingCanvas() = 0;
    // The two sphere screens off (the view hides).
    virtual void SwitchOffSpheres() = 0;
};

// The screen's handlers, called by its controls and the settings panel.
class IVideoPlayerPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnPlayPauseBtnClick() = 0;
    virtual void OnBeforeBtnClick() = 0;
    virtual void OnNextBtnClick() = 0;
    virtual void OnChangeProgress(float progress) = 0;
    virtual void OnChangeSpeed(float speed) = 0;
    virtual void OnChangeScreenSize(float size) = 0;
    virtual void ChangeSTTimeOffset(float seconds) = 0;
    virtual void OnBeginDragSlider() = 0;
    virtual void OnDragSlider() = 0;
    virtual void OnEndDragSlider() = 0;
    virtual void Change3DType(Movie3DType type) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
    virtual void ActiveSubTitleSubView() = 0;
    virtual void FreeMode(bool active) = 0;
    virtual void OnSettingBtnClick() = 0;
    virtual void OnMoreSettingBtnClick() = 0;
    virtual void OnHomeSettingBtnClick() = 0;
};

}  // namespace Nimbo
