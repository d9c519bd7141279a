#include "media/video/VideoPlayerView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/resources/ResManager.h"
#include "media/video/FlatScreenSize.h"
#include "media/video/IJKPlayerSubTitleText.h"
#include "media/video/ScreenSurfaces.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::UIOnHoverTap;

constexpr const char* kMaterialBundle = "AssetBundle/videoplayerview.assetbundle";
constexpr const char* kMaterialName = "VideoPlayerMat";
constexpr const char* kFixedRoot = "PnlMain/FixedRoot";
constexpr const char* kToolBar = "PnlMain/FixedRoot/ToolBar/BG/";
constexpr const char* kSurfacePath = "PnlMain/ScreenRoot/Surface";
constexpr const char* k180Path = "PnlMain/ScreenRoot/180";
constexpr const char* k360Path = "PnlMain/ScreenRoot/360";
constexpr const char* kPanel = "PnlMain/FixedRoot/SubViewRoot";
constexpr const char* kHomePage = "PnlMain/FixedRoot/SubViewRoot/HomeSettingViewRoot";
constexpr const char* kMorePage = "PnlMain/FixedRoot/SubViewRoot/MoreSettingViewRoot";
constexpr const char* kPages = "PnlMain/FixedRoot/SubViewRoot/MoreSettingViewRoot/SubPageRoot/";
constexpr glm::vec3 kDragTextPaused{0, 159, 0};
constexpr glm::vec3 kDragTextPlaying{0, 437, 0};
constexpr float kRowTop = 54;
constexpr float kRowStep = 56;
constexpr float kLabelOn = 1;
constexpr float kLabelOff = 0.5f;
constexpr float kSpeeds[] = {0.5f, 1, 1.25f, 1.5f, 2};
constexpr const char* kSpeedNames[] = {"0.5", "1", "1.25", "1.5", "2.0"};

std::string Path(const char* root, const char* part) { return std::string(root) + part; }

void PlayerScreenUsage(const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent("Nimbo_Screen_Type", label, {});
}

}  // namespace

void VideoPlayerView::OnCreate() {
    FindControlBar();
    FindSettingPanel();
    LoadMaterial();
    BindControls();
    BindSettingNodes();
    SelectTab(0);
    if (m_Presenter) {
        m_Presenter->OnChangeSpeed(1);
        m_Presenter->OnChangeScreenSize(1);
    }
}

void VideoPlayerView::FindControlBar() {
    m_FixedGroup = FindPart<Engine::CanvasGroup>(kFixedRoot);
    m_MediaPlayer = FindPart<Quorvel::IJKPlayerOrrin::IJKMediaPlayer>("PnlMain/MediaPlayer");
    m_SpriteTable = FindPart<VadevFramework::SpriteTable>("PnlMain");
    m_Surfaces.flat = FindPart<Engine::RawImage>(kSurfacePath);
    m_Screen180Render = FindPart<Quorvel::IJKPlayerOrrin::MeshPlayerRender>(k180Path);
    m_Screen360Render = FindPart<Quorvel::IJKPlayerOrrin::MeshPlayerRender>(k360Path);
    m_SubTitleText = FindPart<Engine::Text>("PnlMain/SubTitle/SubTitleText");
    m_MovieTitle = FindPart<Engine::Text>("PnlMain/FixedRoot/Mask/TitleText");
    m_TimeProgressText = FindPart<Engine::Text>(Path(kToolBar, "TimeText"));
    m_ChangeSliderText = FindPart<Engine::Text>(Path(kToolBar, "ChangeSliderText"));
    m_TimeSlider = FindPart<Engine::Slider>(Path(kToolBar, "Slider"));
    m_ProgressTouchSlider = FindPart<VadevFramework::TouchSlider>(Path(kToolBar, "SliderHover"));
    // The touch slider lies over its slider, a sibling the template cannot link to.
    if (m_ProgressTouchSlider) m_ProgressTouchSlider->m_Slider = m_TimeSlider;
    m_CenterPauseBtn = FindPart<UIOnHoverTap>("PnlMain/FixedRoot/CenterPauseButton");
    m_CenterPauseGroup = FindPart<Engine::CanvasGroup>("PnlMain/FixedRoot/CenterPauseButton");
    m_BeforeBtn = FindPart<UIOnHoverTap>(Path(kToolBar, "BeforeBtn"));
    m_NextBtn = FindPart<UIOnHoverTap>(Path(kToolBar, "NextBtn"));
    m_PlayPauseBtn = FindPart<UIOnHoverTap>(Path(kToolBar, "PlayPauseBtn"));
    m_SettingBtn = FindPart<UIOnHoverTap>(Path(kToolBar, "SettingBtn"));
    m_SettingViewRootCanvas = FindPart<Engine::CanvasGroup>(kPanel);
}

void VideoPlayerView::FindSettingPanel() {
    using Node = VideoPlayerViewSettingNode;
    m_SettingHomeCanvas = FindPart<Engine::CanvasGroup>(kHomePage);
    m_MoreSettingBtn = FindPart<UIOnHoverTap>(Path(kHomePage, "/MoreBtn"));
    m_2DTypeItem = FindPart<Node>(Path(kHomePage, "/3DType/2D"));
    m_3DLRTypeItem = FindPart<Node>(Path(kHomePage, "/3DType/3DLeftRight"));
    m_3DTDTypeItem = FindPart<Node>(Path(kHomePage, "/3DType/3DTopDown"));
    m_NormalScreenItem = FindPart<Node>(Path(kHomePage, "/ScreenType/Normal"));
    m_180ScreenItem = FindPart<Node>(Path(kHomePage, "/ScreenType/180"));
    m_360ScreenItem = FindPart<Node>(Path(kHomePage, "/ScreenType/360"));
    m_MoreSettingCanvas = FindPart<Engine::CanvasGroup>(kMorePage);
    m_HomeSettingBtn = FindPart<UIOnHoverTap>(Path(kMorePage, "/TitleRoot/BackBtn"));
    m_BaseBtn = FindPart<UIOnHoverTap>(Path(kMorePage, "/TitleRoot/BaseBtn"));
    m_SubTitleBtn = FindPart<UIOnHoverTap>(Path(kMorePage, "/TitleRoot/SubTitleBtn"));
    m_AudioTrackerBtn = FindPart<UIOnHoverTap>(Path(kMorePage, "/TitleRoot/AudioTrackerBtn"));
    m_BaseTextGroup = FindPart<Engine::CanvasGroup>(Path(kMorePage, "/TitleRoot/BaseBtn"));
    m_SubTitleTextGroup = FindPart<Engine::CanvasGroup>(Path(kMorePage, "/TitleRoot/SubTitleBtn"));
    m_AudioTextGroup = FindPart<Engine::CanvasGroup>(Path(kMorePage, "/TitleRoot/AudioTrackerBtn"));
    m_BasePageToggle = FindPart<Engine::Toggle>(Path(kPages, "BasePage"));
    m_SubTitlePageToggle = FindPart<Engine::Toggle>(Path(kPages, "SubTitlePage"));
    m_AudioPageToggle = FindPart<Engine::Toggle>(Path(kPages, "AudioTrackPage"));
    m_BaseGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "BasePage"));
    m_SubTitleGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "SubTitlePage"));
    m_AudioGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "AudioTrackPage"));
    for (std::size_t i = 0; i < m_SpeedItems.size(); ++i)
        m_SpeedItems[i] = FindPart<Node>(Path(kPages, "BasePage/MultiSpeedItemRoot/") + kSpeedNames[i]);
    m_NormalSizeBtn = FindPart<Node>(Path(kPages, "BasePage/ScreenSizeItemRoot/Ori"));
    m_16_9_SizeBtn = FindPart<Node>(Path(kPages, "BasePage/ScreenSizeItemRoot/16:9"));
    m_STEmptyGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "SubTitlePage/Empty"));
    m_STSettingGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "SubTitlePage/Setting"));
    const std::string offset = Path(kPages, "SubTitlePage/Setting/ChangeTimeRoot/");
    m_STOffsetText = FindPart<Engine::Text>(offset + "OffsetTimeRoot/OffsetTimeText");
    m_AddOffsetTimeBtn = FindPart<UIOnHoverTap>(offset + "AddBtn");
    m_ReduceOffsetTimeBtn = FindPart<UIOnHoverTap>(offset + "ReduceBtn");
    m_STInfiList =
        FindPart<SubTitleItemRender>(Path(kPages, "SubTitlePage/Setting/SubTitleList/ListContainer/List/Row"));
    m_ATInfiList = FindPart<AudioItemRender>(Path(kPages, "AudioTrackPage/AudioTrackList/ListContainer/List/Row"));
    m_ATEmptyGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "AudioTrackPage/Empty"));
    m_ATListGroup = FindPart<Engine::CanvasGroup>(Path(kPages, "AudioTrackPage/AudioTrackList"));
}

void VideoPlayerView::LoadMaterial() {
    m_SurfaceMaterial =
        VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Material>(kMaterialBundle, kMaterialName);
    if (!m_SurfaceMaterial) m_SurfaceMaterial = std::make_shared<Engine::Material>();
    if (m_Surfaces.flat) m_Surfaces.flat->SetMaterial(m_SurfaceMaterial);
    auto node = [this](const char* path) { return Root() ? Root()->Find(path) : nullptr; };
    m_Surfaces.half = ScreenSurfaces::MakeSphere(node(k180Path), 180, m_SurfaceMaterial);
    m_Surfaces.full = ScreenSurfaces::MakeSphere(node(k360Path), 360, m_SurfaceMaterial);
    // The surfaces and the player are siblings in the template, which links
    // only downwards: the renders are told their player here.
    if (auto flat = FindPart<Quorvel::IJKPlayerOrrin::UIPlayerRender>(kSurfacePath))
        flat->SetPlayer(m_MediaPlayer.Get());
    if (m_Screen180Render) m_Screen180Render->SetPlayer(m_MediaPlayer.Get());
    if (m_Screen360Render) m_Screen360Render->SetPlayer(m_MediaPlayer.Get());
    if (auto line = FindPart<IJKPlayerSubTitleText>("PnlMain/SubTitle/SubTitleText"))
        line->SetPlayer(m_MediaPlayer.Get());
}

void VideoPlayerView::BindControls() {
    auto bind = [this](const Engine::Ref<UIOnHoverTap>& button, auto handler) {
        if (!button) return;
        button->SetTapEvent([this, handler, life = LifeToken()] {
            if (!life.expired() && m_Presenter) handler(*m_Presenter);
        });
    };
    bind(m_CenterPauseBtn, [](IVideoPlayerPresenter& p) { p.OnPlayPauseBtnClick(); });
    bind(m_PlayPauseBtn, [](IVideoPlayerPresenter& p) { p.OnPlayPauseBtnClick(); });
    bind(m_BeforeBtn, [](IVideoPlayerPresenter& p) { p.OnBeforeBtnClick(); });
    bind(m_NextBtn, [](IVideoPlayerPresenter& p) { p.OnNextBtnClick(); });
    bind(m_SettingBtn, [](IVideoPlayerPresenter& p) { p.OnSettingBtnClick(); });
    bind(m_MoreSettingBtn, [](IVideoPlayerPresenter& p) { p.OnMoreSettingBtnClick(); });
    bind(m_HomeSettingBtn, [](IVideoPlayerPresenter& p) { p.OnHomeSettingBtnClick(); });
    bind(m_AddOffsetTimeBtn, [](IVideoPlayerPresenter& p) { p.ChangeSTTimeOffset(0.5f); });
    bind(m_ReduceOffsetTimeBtn, [](IVideoPlayerPresenter& p) { p.ChangeSTTimeOffset(-0.5f); });
    bind(m_BaseBtn, [this](IVideoPlayerPresenter&) { SelectTab(0); });
    bind(m_SubTitleBtn, [](IVideoPlayerPresenter& p) { p.ActiveSubTitleSubView(); });
    bind(m_AudioTrackerBtn, [this](IVideoPlayerPresenter&) { SelectTab(2); });
    SetProgressState(true);
    if (auto* touch = m_ProgressTouchSlider.Get()) {
        auto call = [this, life = LifeToken()](void (IVideoPlayerPresenter::*handler)()) {
            return [this, life, handler] {
                if (!life.expired() && m_Presenter) (m_Presenter.get()->*handler)();
            };
        };
        touch->TouchStartAction = call(&IVideoPlayerPresenter::OnBeginDragSlider);
        touch->TouchDownAction = call(&IVideoPlayerPresenter::OnDragSlider);
        touch->TouchUpAction = call(&IVideoPlayerPresenter::OnEndDragSlider);
        touch->OnPointerExitAction = call(&IVideoPlayerPresenter::OnEndDragSlider);
    }
}

void VideoPlayerView::BindSettingNodes() {
    auto bind = [this](const Engine::Ref<VideoPlayerViewSettingNode>& node, std::function<void()> action) {
        if (!node) return;
        node->AddTapEvent([this, action = std::move(action), life = LifeToken()] {
            if (!life.expired() && m_Presenter) action();
        });
    };
    bind(m_2DTypeItem, [this] { m_Presenter->Change3DType(Movie3DType::Normal2D); });
    bind(m_3DLRTypeItem, [this] {
        PlayerScreenUsage("Video_3DLR");
        m_Presenter->Change3DType(Movie3DType::LR3D);
    });
    bind(m_3DTDTypeItem, [this] {
        PlayerScreenUsage("Video_3DUD");
        m_Presenter->Change3DType(Movie3DType::TB3D);
    });
    bind(m_NormalScreenItem, [this] { m_Presenter->ChangeScreenType(MovieScreenType::TypeSurface); });
    bind(m_180ScreenItem, [this] {
        PlayerScreenUsage("Video_180");
        m_Presenter->ChangeScreenType(MovieScreenType::Type180);
    });
    bind(m_360ScreenItem, [this] {
        PlayerScreenUsage("Video_360");
        m_Presenter->ChangeScreenType(MovieScreenType::Type360);
    });
    for (std::size_t i = 0; i < m_SpeedItems.size(); ++i)
        bind(m_SpeedItems[i], [this, speed = kSpeeds[i]] { m_Presenter->OnChangeSpeed(speed); });
    bind(m_NormalSizeBtn, [this] { m_Presenter->OnChangeScreenSize(1); });
    bind(m_16_9_SizeBtn, [this] { m_Presenter->OnChangeScreenSize(16.0f / 9.0f); });
}

void VideoPlayerView::OnShow(VadevFramework::Action callback) {
    SetSettingViewActive(false);
    SetMenuActive(false);
    ViewBase::OnShow(std::move(callback));
}

void VideoPlayerView::OnHide(VadevFramework::Action callback) {
    SwitchOffSpheres();
    ViewBase::OnHide(std::move(callback));
}

// ---- Control bar

void VideoPlayerView::ChangePauseState(bool pause) {
    if (auto* group = m_CenterPauseGroup.Get()) CanvasGroupExtends::SetActive(group, pause);
    if (auto* button = m_PlayPauseBtn.Get(); button && m_SpriteTable)
        if (auto* image = button->gameObject()->GetComponent<Engine::Image>())
            image->SetSprite(m_SpriteTable->Get(pause ? m_PlayBtnIcon : m_PauseBtnIcon));
    if (auto* text = m_ChangeSliderText.Get())
        text->transform()->SetLocalPosition(pause ? kDragTextPaused : kDragTextPlaying);
}

void VideoPlayerView::SetMenuActive(bool active) {
    if (auto* group = m_FixedGroup.Get()) CanvasGroupExtends::SetActive(group, active);
    if (!active) SetSettingViewActive(false);
}

void VideoPlayerView::SetProgressState(bool listen) {
    Engine::Slider* slider = m_TimeSlider.Get();
    if (!slider) return;
    slider->onValueChanged.RemoveAllListeners();
    if (!listen) return;
    slider->onValueChanged.AddListener([this, life = LifeToken()](float value) {
        if (!life.expired() && m_Presenter) m_Presenter->OnChangeProgress(value);
    });
}

void VideoPlayerView::UpdateCenterTime(const std::string& text) {
    if (auto* label = m_ChangeSliderText.Get()) label->SetText(text);
}

// ---- Surfaces

Engine::GameObject* VideoPlayerView::Surface(MovieScreenType type) const { return m_Surfaces.Surface(type); }

const Engine::Material* VideoPlayerView::SurfaceMaterial(MovieScreenType type) const {
    return m_Surfaces.SurfaceMaterial(type);
}

Engine::RectTransform* VideoPlayerView::ScreenSurfaceRect() const {
    return m_Surfaces.flat ? m_Surfaces.flat->rectTransform() : nullptr;
}

bool VideoPlayerView::IsSurfaceOn(MovieScreenType type) const { return m_Surfaces.IsOn(type); }

void VideoPlayerView::ChangeScreenType(MovieScreenType type) {
    for (MovieScreenType each : {MovieScreenType::TypeSurface, MovieScreenType::Type180, MovieScreenType::Type360})
        if (Engine::GameObject* surface = Surface(each)) surface->SetActive(false);
    if (Engine::GameObject* surface = Surface(type)) surface->SetActive(true);
    const std::pair<MovieScreenType, VideoPlayerViewSettingNode*> nodes[] = {
        {MovieScreenType::TypeSurface, m_NormalScreenItem.Get()},
        {MovieScreenType::Type180, m_180ScreenItem.Get()},
        {MovieScreenType::Type360, m_360ScreenItem.Get()}};
    for (auto [each, node] : nodes)
        if (node) node->OnSelected(each == type);
}

void VideoPlayerView::Change3DType(Movie3DType type) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > 3) return;
    m_Surfaces.SetLayout(value);
    const std::pair<Movie3DType, VideoPlayerViewSettingNode*> nodes[] = {{Movie3DType::Normal2D, m_2DTypeItem.Get()},
                                                                         {Movie3DType::LR3D, m_3DLRTypeItem.Get()},
                                                                         {Movie3DType::TB3D, m_3DTDTypeItem.Get()}};
    for (auto [each, node] : nodes)
        if (node) node->OnSelected(each == type);
}

void VideoPlayerView::SwitchOffSpheres() { m_Surfaces.SwitchOffSpheres(); }

// ---- Settings panel

void VideoPlayerView::OnChangeSpeed(float speed) {
    for (auto& node : m_SpeedItems)
        if (node) node->OnSelected(false);
    for (std::size_t i = 0; i < m_SpeedItems.size(); ++i)
        if (kSpeeds[i] == speed && m_SpeedItems[i]) m_SpeedItems[i]->OnSelected(true);
}

void VideoPlayerView::ChangeScreenSize(float width, float height, bool oriSize) {
    if (m_NormalSizeBtn) m_NormalSizeBtn->OnSelected(false);
    if (m_16_9_SizeBtn) m_16_9_SizeBtn->OnSelected(false);
    if (VideoPlayerViewSettingNode* chosen = oriSize ? m_NormalSizeBtn.Get() : m_16_9_SizeBtn.Get())
        chosen->OnSelected(true);
    if (auto* rect = ScreenSurfaceRect()) rect->SetSizeDelta(FlatScreenSize::Of({width, height}, oriSize));
    if (m_Surfaces.flat) m_Surfaces.flat->SetVerticesDirty();
}

void VideoPlayerView::SetSettingViewActive(bool active) {
    if (auto* panel = m_SettingViewRootCanvas.Get()) CanvasGroupExtends::SetActive(panel, active);
    if (active) ShowHomeSettingCanvas();
}

void VideoPlayerView::ShowHomeSettingCanvas() {
    if (auto* home = m_SettingHomeCanvas.Get()) CanvasGroupExtends::SetActive(home, true);
    if (auto* more = m_MoreSettingCanvas.Get()) CanvasGroupExtends::SetActive(more, false);
}

void VideoPlayerView::ShowMoreSettingCanvas() {
    if (auto* home = m_SettingHomeCanvas.Get()) CanvasGroupExtends::SetActive(home, false);
    if (auto* more = m_MoreSettingCanvas.Get()) CanvasGroupExtends::SetActive(more, true);
}

// Tab 0 basic, 1 subtitles, 2 audio tracks: the labels' alphas and the page
// toggles; turning one toggle on turns the others off, and a page shows
// exactly while its toggle is on.
void VideoPlayerView::SelectTab(int tab) {
    const std::array<Engine::CanvasGroup*, 3> labels{m_BaseTextGroup.Get(), m_SubTitleTextGroup.Get(),
                                                     m_AudioTextGroup.Get()};
    const std::array<Engine::Toggle*, 3> toggles{m_BasePageToggle.Get(), m_SubTitlePageToggle.Get(),
                                                 m_AudioPageToggle.Get()};
    const std::array<Engine::CanvasGroup*, 3> pages{m_BaseGroup.Get(), m_SubTitleGroup.Get(), m_AudioGroup.Get()};
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) labels[i]->SetAlpha(i == tab ? kLabelOn : kLabelOff);
        if (toggles[i]) toggles[i]->SetIsOn(i == tab);
        if (pages[i]) CanvasGroupExtends::SetActive(pages[i], i == tab);
    }
}

void VideoPlayerView::ChangeSubTitleSubView(int state) {
    if (state != 0 && state != 1) return;
    if (m_STEmptyGroup) CanvasGroupExtends::SetActive(m_STEmptyGroup.Get(), state == 0);
    if (m_STSettingGroup) CanvasGroupExtends::SetActive(m_STSettingGroup.Get(), state == 1);
}

void VideoPlayerView::SetSubtitlePageToggle(bool isOn) {
    if (isOn)
        SelectTab(1);
    else if (m_SubTitlePageToggle)
        m_SubTitlePageToggle->SetIsOn(false);
}

std::array<std::shared_ptr<Engine::Sprite>, 2> VideoPlayerView::RowSprites() const {
    if (!m_SpriteTable) return {};
    return {m_SpriteTable->Get("RowHighlight"), m_SpriteTable->Get("RowNormal")};
}

template <class Row>
Row* VideoPlayerView::MakeRow(const Engine::Ref<Row>& rowTemplate, int index) {
    Engine::GameObject* copy =
        Engine::Object::Instantiate(rowTemplate->gameObject(), rowTemplate->transform()->parent());
    auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform());
    if (rect) rect->SetAnchoredPosition({0, kRowTop - static_cast<float>(index) * kRowStep});
    copy->SetActive(true);
    Row* row = copy->GetComponent<Row>();
    row->Setup(RowSprites(), index);
    return row;
}

void VideoPlayerView::SetSubTitleList(const std::vector<std::string>& paths) {
    for (auto& row : m_SubTitleRows)
        if (SubTitleItemRender* live = row.Get()) Engine::Object::Destroy(live->gameObject());
    m_SubTitleRows.clear();
    if (!m_STInfiList) return;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SubTitleItemRender* row = MakeRow(m_STInfiList, static_cast<int>(i));
        row->Render(paths[i]);
        m_SubTitleRows.emplace_back(row);
    }
}

void VideoPlayerView::SetAudioTrackList(int count) {
    for (auto& row : m_AudioTrackRows)
        if (AudioItemRender* live = row.Get()) Engine::Object::Destroy(live->gameObject());
    m_AudioTrackRows.clear();
    if (!m_ATInfiList) return;
    for (int i = 0; i < count; ++i) {
        AudioItemRender* row = MakeRow(m_ATInfiList, i);
        row->Render();
        m_AudioTrackRows.emplace_back(row);
    }
}

void VideoPlayerView::ChangeAudioTrackerSubView(bool hasTracks) {
    if (m_ATEmptyGroup) CanvasGroupExtends::SetActive(m_ATEmptyGroup.Get(), !hasTracks);
    if (m_ATListGroup) CanvasGroupExtends::SetActive(m_ATListGroup.Get(), hasTracks);
}

}  // namespace Nimbo
