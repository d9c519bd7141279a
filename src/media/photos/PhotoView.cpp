/*
 * Finds the viewer's parts by path, gives the three screens their materials and turns taps into
 * calls on the presenter. A tap handler does not touch the screens itself: it calls
 * IPhotoPresenter, and the picture, layout and shape change through the view's own methods.
 * OnCreate has to run first, since the other methods work on the references it fills. m_Surfaces
 * groups the flat screen and both spheres, so that layout and texture reach all of them while one
 * shape is switched on.
 */
#include "media/photos/PhotoView.h"

#include <utility>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "framework/resources/ResManager.h"
#include "media/video/ScreenSurfaces.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::UIOnHoverTap;

constexpr const char* kPhotoMaterialBundle = "AssetBundle/photoview.assetbundle";
constexpr const char* kPhotoMaterialName = "PhotoMat";
constexpr const char* kPhotoSurfacePath = "PnlMain/ScreenRoot/Surface";
constexpr const char* kPhoto180Path = "PnlMain/ScreenRoot/180";
constexpr const char* kPhoto360Path = "PnlMain/ScreenRoot/360";
constexpr const char* kPhotoSubView = "PnlMain/SubView";
constexpr const char* kPhotoPanel = "PnlMain/SubView/SettingPanel/";

void PhotoScreenUsage(const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent("Nimbo_Screen_Type", label, {});
}

}  // namespace

void PhotoView::OnCreate() {
    using Node = VideoPlayerViewSettingNode;
    m_HoverEvent = FindPart<VadevFramework::UIOnHoverEvent>("PnlMain/SubView/HoverArea");
    m_Surfaces.flat = FindPart<Engine::RawImage>(kPhotoSurfacePath);
    m_SubView = FindPart<Engine::Transform>(kPhotoSubView);
    m_SettingBtn = FindPart<UIOnHoverTap>("PnlMain/SubView/SettingBtn");
    m_SettingPanel = FindPart<Engine::CanvasGroup>("PnlMain/SubView/SettingPanel");
    m_LastShowHide = FindPart<VadevFramework::UIOnHoverShowHide>("PnlMain/SubView/Last");
    m_NextShowHide = FindPart<VadevFramework::UIOnHoverShowHide>("PnlMain/SubView/Next");
    m_LastBtn = FindPart<UIOnHoverTap>("PnlMain/SubView/Last/BG");
    m_NextBtn = FindPart<UIOnHoverTap>("PnlMain/SubView/Next/BG");
    // kPhotoPanel is a C string, so one side has to become a std::string before + can join the
    // path.
    m_2DBtn = FindPart<Node>(std::string(kPhotoPanel) + "3DSettingTxt/2DBtn");
    m_LRBtn = FindPart<Node>(std::string(kPhotoPanel) + "3DSettingTxt/3DLeftRight");
    m_TBBtn = FindPart<Node>(std::string(kPhotoPanel) + "3DSettingTxt/3DTopDown");
    m_NormalBtn = FindPart<Node>(std::string(kPhotoPanel) + "VRSettingTxt/NormalBtn");
    m_180Btn = FindPart<Node>(std::string(kPhotoPanel) + "VRSettingTxt/180Btn");
    m_360Btn = FindPart<Node>(std::string(kPhotoPanel) + "VRSettingTxt/360Btn");
    // The arrows reveal their button while the ray is on their side; the template cannot link the groups.
    if (m_LastShowHide) m_LastShowHide->m_ShowGroup = {FindPart<Engine::CanvasGroup>("PnlMain/SubView/Last/BG")};
    if (m_NextShowHide) m_NextShowHide->m_ShowGroup = {FindPart<Engine::CanvasGroup>("PnlMain/SubView/Next/BG")};
    // Comes after the lookups because it gives m_Surfaces.flat its material, which needs the
    // reference found above.
    LoadMaterial();
    BindControls();
}

void PhotoView::LoadMaterial() {
    m_SurfaceMaterial = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Material>(kPhotoMaterialBundle,
                                                                                                  kPhotoMaterialName);
    // Without the bundle's material an empty one stands in, so the copy below has something to
    // dereference and the spheres still get a material.
    if (!m_SurfaceMaterial) m_SurfaceMaterial = std::make_shared<Engine::Material>();
    // The flat screen gets a copy of its own, so changes to it leave m_SurfaceMaterial as loaded.
    if (m_Surfaces.flat) m_Surfaces.flat->SetMaterial(std::make_shared<Engine::Material>(*m_SurfaceMaterial));
    auto node = [this](const char* path) { return Root() ? Root()->Find(path) : nullptr; };
    m_Surfaces.half = ScreenSurfaces::MakeSphere(node(kPhoto180Path), 180, m_SurfaceMaterial);
    m_Surfaces.full = ScreenSurfaces::MakeSphere(node(kPhoto360Path), 360, m_SurfaceMaterial);
}

void PhotoView::BindControls() {
    // A button the template lacks is skipped. The tap lambda holds a bare this, which may be gone
    // when the tap arrives, so the life token is tested before m_Presenter is read; the other
    // order would read a destroyed view.
    auto tap = [this](const Engine::Ref<UIOnHoverTap>& button, auto handler) {
        if (!button) return;
        button->SetTapEvent([this, handler, life = LifeToken()] {
            if (!life.expired() && m_Presenter) handler(*m_Presenter);
        });
    };
    tap(m_SettingBtn, [](IPhotoPresenter& p) { p.ShowSettingPanel(true); });
    tap(m_LastBtn, [](IPhotoPresenter& p) { p.ShowBefore(); });
    tap(m_NextBtn, [](IPhotoPresenter& p) { p.ShowNext(); });
    auto choice = [this](const Engine::Ref<VideoPlayerViewSettingNode>& node, const char* usage, auto handler) {
        if (!node) return;
        node->AddTapEvent([this, usage, handler, life = LifeToken()] {
            if (life.expired() || !m_Presenter) return;
            // Reported before the presenter acts and at each tap, even on the choice already
            // selected. The 2D and normal choices pass nullptr and report nothing.
            if (usage) PhotoScreenUsage(usage);
            handler(*m_Presenter);
        });
    };
    choice(m_2DBtn, nullptr, [](IPhotoPresenter& p) { p.Change3DType(Movie3DType::Normal2D); });
    choice(m_LRBtn, "Photo_3DLR", [](IPhotoPresenter& p) { p.Change3DType(Movie3DType::LR3D); });
    choice(m_TBBtn, "Photo_3DUD", [](IPhotoPresenter& p) { p.Change3DType(Movie3DType::TB3D); });
    choice(m_NormalBtn, nullptr, [](IPhotoPresenter& p) { p.ChangeScreenType(MovieScreenType::TypeSurface); });
    choice(m_180Btn, "Photo_180", [](IPhotoPresenter& p) { p.ChangeScreenType(MovieScreenType::Type180); });
    choice(m_360Btn, "Photo_360", [](IPhotoPresenter& p) { p.ChangeScreenType(MovieScreenType::Type360); });
}

void PhotoView::OnShow(VadevFramework::Action callback) {
    // Done before the base class shows the view, so a panel left open at the last hiding does not
    // come back with it.
    ShowSettingPanel(false);
    ViewBase::OnShow(std::move(callback));
}

void PhotoView::OnHide(VadevFramework::Action callback) {
    // A sphere switched off here comes back through ChangeScreenType, so the shape has to be
    // applied again at the next showing.
    m_Surfaces.SwitchOffSpheres();
    ViewBase::OnHide(std::move(callback));
}

Engine::GameObject* PhotoView::Surface(MovieScreenType type) const { return m_Surfaces.Surface(type); }

const Engine::Material* PhotoView::SurfaceMaterial(MovieScreenType type) const {
    return m_Surfaces.SurfaceMaterial(type);
}

Engine::RectTransform* PhotoView::ScreenSurfaceRect() const {
    return m_Surfaces.flat ? m_Surfaces.flat->rectTransform() : nullptr;
}

bool PhotoView::IsSurfaceOn(MovieScreenType type) const { return m_Surfaces.IsOn(type); }

bool PhotoView::IsSettingPanelShown() const {
    return m_SettingPanel && CanvasGroupExtends::IsActive(m_SettingPanel.Get());
}

void PhotoView::Change3DType(Movie3DType type) {
    const int value = static_cast<int>(type);
    // The enum's number is passed on as the layout, 1 to 3. Another value leaves both the surfaces
    // and the marked button as they were.
    if (value < 1 || value > 3) return;
    m_Surfaces.SetLayout(value);
    const std::pair<Movie3DType, VideoPlayerViewSettingNode*> nodes[] = {
        {Movie3DType::Normal2D, m_2DBtn.Get()}, {Movie3DType::LR3D, m_LRBtn.Get()}, {Movie3DType::TB3D, m_TBBtn.Get()}};
    // Each node is told its state, not just the chosen one, so the former choice loses its mark:
    // LR3D gives false, true, false.
    for (auto [each, node] : nodes)
        if (node) node->OnSelected(each == type);
}

void PhotoView::ChangeScreenType(MovieScreenType type) {
    const int value = static_cast<int>(type);
    // Shapes are numbered 0 to 2. Without this return an unknown value would match no surface in
    // the loop below and switch all three off.
    if (value < 0 || value > 2) return;
    for (MovieScreenType each : {MovieScreenType::TypeSurface, MovieScreenType::Type180, MovieScreenType::Type360})
        if (Engine::GameObject* surface = Surface(each)) surface->SetActive(each == type);
    const std::pair<MovieScreenType, VideoPlayerViewSettingNode*> nodes[] = {
        {MovieScreenType::TypeSurface, m_NormalBtn.Get()},
        {MovieScreenType::Type180, m_180Btn.Get()},
        {MovieScreenType::Type360, m_360Btn.Get()}};
    for (auto [each, node] : nodes)
        if (node) node->OnSelected(each == type);
}

// The shape argument is not used: all three screens get the picture, so a later ChangeScreenType
// can show it without another texture update.
void PhotoView::UpdateTexture(MovieScreenType, const std::shared_ptr<Engine::Texture2D>& texture) {
    if (m_Surfaces.flat) m_Surfaces.flat->SetTexture(texture);
    if (auto* mesh = m_Surfaces.half.Get()) mesh->material().SetTexture("_MainTex", texture);
    if (auto* mesh = m_Surfaces.full.Get()) mesh->material().SetTexture("_MainTex", texture);
}

void PhotoView::SetAspect(float width, float height) {
    if (auto* rect = ScreenSurfaceRect()) rect->SetSizeDelta({width, height});
    // The picture's corners are built from the rect's size, so they are marked for rebuilding
    // after it changes.
    if (m_Surfaces.flat) m_Surfaces.flat->SetVerticesDirty();
}

void PhotoView::ShowSettingPanel(bool show) {
    if (auto* panel = m_SettingPanel.Get()) CanvasGroupExtends::SetActive(panel, show);
}

void PhotoView::ShowSubView(bool active) {
    if (auto* node = m_SubView.Get()) node->gameObject()->SetActive(active);
}

}  // namespace Nimbo
