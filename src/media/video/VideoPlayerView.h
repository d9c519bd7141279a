#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Toggle.h"
#include "engine/rendering/Renderer.h"
#include "media/player/PlayerRender.h"
#include "media/video/AudioItemRender.h"
#include "media/video/IVideoPlayerView.h"
#include "media/video/ScreenSurfaces.h"
#include "media/video/SubTitleItemRender.h"
#include "media/video/VideoPlayerViewSettingNode.h"
#include "ui/views/ViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The video player screen (view 10), from the template "VideoPlayerView"
// of "AssetBundle/videoplayerview.assetbundle": the native player, the
// flat screen and the two sphere meshes (made here and placed at the
// world origin) drawn with the bundle's "VideoPlayerMat", the control bar
// and the settings panel with its choice nodes. The parts are found by
// their paths when the view is created and the controls wired to the
// presenter then. The bar and the panel start hidden at each showing; the
// spheres go off when the view hides. The two lists make a row per item
// from the row template under their "List" node. Main thread only.
class VideoPlayerView : public VadevFramework::ViewBase<IVideoPlayerPresenter>, public IVideoPlayerView {
public:
    static constexpr const char* m_PlayBtnIcon = "PlayBtnIcon";
    static constexpr const char* m_PauseBtnIcon = "PauseBtnIcon";

    Quorvel::IJKPlayerOrrin::IJKMediaPlayer* Player() const override { return m_MediaPlayer.Get(); }
    void ChangePauseState(bool pause) override;
    void SetMenuActive(bool active) override;
    Engine::CanvasGroup* MenuGroup() const override { return m_FixedGroup.Get(); }
    Engine::Text* MovieTilte() const override { return m_MovieTitle.Get(); }
    Engine::Text* TimeProgressText() const override { return m_TimeProgressText.Get(); }
    Engine::Slider* TimeSlider() const override { return m_TimeSlider.Get(); }
    VadevFramework::TouchSlider* ProgressTouchSlider() const override { return m_ProgressTouchSlider.Get(); }
    VadevFramework::UIOnHoverTap* BeforeBtn() const override { return m_BeforeBtn.Get(); }
    VadevFramework::UIOnHoverTap* NextBtn() const override { return m_NextBtn.Get(); }
    Engine::Text* SubTitleText() const override { return m_SubTitleText.Get(); }
    void SetSubTitleList(const std::vector<std::string>& paths) override;
    void SetAudioTrackList(int count) override;
    Engine::Text* STTimeText() const override { return m_STOffsetText.Get(); }
    void SetProgressState(bool listen) override;
    void UpdateCenterTime(const std::string& text) override;
    void ChangeScreenType(MovieScreenType type) override;
    void Change3DType(Movie3DType type) override;
    void OnChangeSpeed(float speed) override;
    void ChangeScreenSize(float width, float height, bool oriSize) override;
    void ChangeSubTitleSubView(int state) override;
    void SetSubtitlePageToggle(bool isOn) override;
    void ChangeAudioTrackerSubView(bool hasTracks) override;
    Engine::CanvasGroup* SettingViewCanvas() const override { return m_SettingViewRootCanvas.Get(); }
    void SetSettingViewActive(bool active) override;
    void ShowHomeSettingCanvas() override;
    void ShowMoreSettingCanvas() override;
    void SwitchOffSpheres() override;

    // The rows the lists show now, in order.
    const std::vector<Engine::Ref<SubTitleItemRender>>& SubTitleRows() const { return m_SubTitleRows; }
    const std::vector<Engine::Ref<AudioItemRender>>& AudioTrackRows() const { return m_AudioTrackRows; }
    // The material of each surface: flat, half sphere, full sphere.
    const Engine::Material* SurfaceMaterial(MovieScreenType type) const;
    Engine::RectTransform* ScreenSurfaceRect() const;
    bool IsSurfaceOn(MovieScreenType type) const;
    // The choice nodes, for the presenter's tests.
    VideoPlayerViewSettingNode* SpeedNode(int which) const { return m_SpeedItems[which].Get(); }
    VideoPlayerViewSettingNode* SizeNode(bool ori) const { return ori ? m_NormalSizeBtn.Get() : m_16_9_SizeBtn.Get(); }

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;

private:
    void FindControlBar();
    void FindSettingPanel();
    void LoadMaterial();
    void BindControls();
    void BindSettingNodes();
    void SelectTab(int tab);
    Engine::GameObject* Surface(MovieScreenType type) const;
    // A new row from a list's template, placed as the list's `index`-th row.
    template <class Row>
    Row* MakeRow(const Engine::Ref<Row>& rowTemplate, int index);
    std::array<std::shared_ptr<Engine::Sprite>, 2> RowSprites() const;

    Engine::Ref<Engine::CanvasGroup> m_FixedGroup;
    Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer> m_MediaPlayer;
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
    ScreenSurfaces m_Surfaces;
    Engine::Ref<Quorvel::IJKPlayerOrrin::MeshPlayerRender> m_Screen180Render;
    Engine::Ref<Quorvel::IJKPlayerOrrin::MeshPlayerRender> m_Screen360Render;
    std::shared_ptr<Engine::Material> m_SurfaceMaterial;
    Engine::Ref<Engine::Text> m_SubTitleText;
    Engine::Ref<Engine::Text> m_MovieTitle;
    Engine::Ref<Engine::Text> m_TimeProgressText;
    Engine::Ref<Engine::Text> m_ChangeSliderText;
    Engine::Ref<Engine::Slider> m_TimeSlider;
    Engine::Ref<VadevFramework::TouchSlider> m_ProgressTouchSlider;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CenterPauseBtn;
    Engine::Ref<Engine::CanvasGroup> m_CenterPauseGroup;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BeforeBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_NextBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_PlayPauseBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_SettingBtn;
    Engine::Ref<Engine::CanvasGroup> m_SettingViewRootCanvas;

    Engine::Ref<Engine::CanvasGroup> m_SettingHomeCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_MoreSettingBtn;
    Engine::Ref<VideoPlayerViewSettingNode> m_2DTypeItem, m_3DLRTypeItem, m_3DTDTypeItem;
    Engine::Ref<VideoPlayerViewSettingNode> m_NormalScreenItem, m_180ScreenItem, m_360ScreenItem;
    Engine::Ref<Engine::CanvasGroup> m_MoreSettingCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_HomeSettingBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BaseBtn, m_SubTitleBtn, m_AudioTrackerBtn;
    Engine::Ref<Engine::CanvasGroup> m_BaseTextGroup, m_SubTitleTextGroup, m_AudioTextGroup;
    Engine::Ref<Engine::Toggle> m_BasePageToggle, m_SubTitlePageToggle, m_AudioPageToggle;
    Engine::Ref<Engine::CanvasGroup> m_BaseGroup, m_SubTitleGroup, m_AudioGroup;
    std::array<Engine::Ref<VideoPlayerViewSettingNode>, 5> m_SpeedItems;
    Engine::Ref<VideoPlayerViewSettingNode> m_NormalSizeBtn, m_16_9_SizeBtn;
    Engine::Ref<Engine::CanvasGroup> m_STEmptyGroup, m_STSettingGroup;
    Engine::Ref<Engine::Text> m_STOffsetText;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_AddOffsetTimeBtn, m_ReduceOffsetTimeBtn;
    Engine::Ref<Engine::CanvasGroup> m_ATEmptyGroup, m_ATListGroup;

    Engine::Ref<SubTitleItemRender> m_STInfiList;  // the subtitle list's row template
    Engine::Ref<AudioItemRender> m_ATInfiList;     // the audio list's row template
    std::vector<Engine::Ref<SubTitleItemRender>> m_SubTitleRows;
    std::vector<Engine::Ref<AudioItemRender>> m_AudioTrackRows;
};

}  // namespace Nimbo
