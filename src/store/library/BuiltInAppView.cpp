/*
 * Builds the app library screen from its template and keeps the row of page dots equal in number
 * to the pages. OnCreate finds the template parts, hooks the background tap and the dot event,
 * then fills the grid component with its tile templates. Taps on the background or on a dot go on
 * to the presenter; this code does not move the grid's content itself. The show and hide methods
 * add a mesh collider switch and a joined fade and scale to what the base view does.
 */
#include "store/library/BuiltInAppView.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/resources/ResManager.h"
#include "store/library/AppNodeList.h"
#include "ui/curved/SuperCurvedController.h"

namespace Nimbo {
namespace {

constexpr float kLibraryAnimSeconds = 0.3f;
constexpr float kLibraryHiddenScale = 1.5f;
constexpr float kCurrentDotAlpha = 1.0f;
constexpr float kOtherDotAlpha = 0.4f;
constexpr float kDotSpacing = 40;

constexpr const char* kLibraryPanel = "PnlMain";
constexpr const char* kLibraryBg = "PnlMain/BgBtn";
constexpr const char* kLibraryContent = "PnlMain/ListContainer/Viewport/Content";
constexpr const char* kLibraryIndexBar = "PnlMain/IndexBar";

// The image is looked for on the dot's first child, not on the dot itself; a dot without a child
// or without an image there gives null, which callers skip.
Engine::Image* DotPicture(Engine::GameObject* dot) {
    Engine::Transform* place = dot ? dot->transform() : nullptr;
    if (!place || place->childCount() == 0) return nullptr;
    return place->GetChild(0)->GetComponent<Engine::Image>();
}

}  // namespace

const std::vector<std::string>& BuiltInAppView::TemplatePaths() {
    static const std::vector<std::string> paths{kLibraryPanel, kLibraryBg, kLibraryContent, kLibraryIndexBar};
    return paths;
}

void BuiltInAppView::OnCreate() {
    m_Panel = FindPart<Engine::RectTransform>(kLibraryPanel);
    m_BgBtn = FindPart<VadevFramework::UIOnHoverTap>(kLibraryBg);
    m_Content = FindPart<Engine::RectTransform>(kLibraryContent);
    m_AppNodeList = FindPart<AppNodeList>(kLibraryContent);
    m_IndexBar = FindPart<Engine::GameObject>(kLibraryIndexBar);
    // The tap handler captures a raw this, so it tests the life token first and touches the view's
    // members after that.
    if (m_BgBtn)
        m_BgBtn->m_TapEvent = [this, life = LifeToken()] {
            if (!life.expired() && m_Presenter) m_Presenter->ShowHome();
        };
    // Registered before MakeGrid, so a page count sent while the grid is being set up already
    // reaches RefreshDot.
    m_Listeners.Register(VadevFramework::ViewEventID::AddIndexDot,
                         VadevFramework::OnEvent::Bind<&BuiltInAppView::RefreshDot>(this));
    MakeGrid();
    if (m_IndexBar) m_IndexBar->SetActive(false);
}

void BuiltInAppView::MakeGrid() {
    auto& resources = VadevFramework::ResManager::Instance();
    auto tile = [&resources](const char* name) { return resources.GetAssetRelative<Engine::Prefab>(kABPath, name); };
    AppNodeList::Templates templates{tile(AppNodeList::kInsideTemp), tile(AppNodeList::kBuildInTemp),
                                     tile(AppNodeList::kStoreAppTemp), tile(AppNodeList::kWebFavTemp)};
    m_Dot = tile(kDotName);
    // Any missing template or dot makes creation fail here, before Init could run with a null
    // prefab. A missing background or dot bar is tolerated and tested where it is used.
    if (!m_AppNodeList || !templates.inside || !templates.buildIn || !templates.storeApp || !templates.webFav || !m_Dot)
        throw std::runtime_error("BuiltInAppView.OnCreate: the bundle lacks the grid, a tile template or the dot");
    m_AppNodeList->Init(templates);
}

void BuiltInAppView::OnDestroy() {
    // The listener is bound to a raw this, so it has to go before the view is torn down.
    m_Listeners.UnRegisterAll();
    AnimViewBase::OnDestroy();
}

// ---- Dots

void BuiltInAppView::RefreshDot(int, const Engine::ObjectArray& param) {
    // The first parameter is the new page count; without an int there the dots stay as they are.
    const int* pages = param.empty() ? nullptr : param[0].As<int>();
    if (!pages) return;
    while (DotCount() < *pages) AddDot();
    // The max keeps a negative count from running the loop past an empty vector, where back()
    // would be undefined.
    while (DotCount() > std::max(*pages, 0)) {
        if (Engine::GameObject* dot = m_Dots.back().Get()) Engine::Object::Destroy(dot);
        m_Dots.pop_back();
    }
    // Centres the row on the bar: three dots sit at x -40, 0 and 40, four at -60, -20, 20 and 60.
    // Alphas are not set here, so a new dot keeps the prefab's until the next SetDotIndex.
    for (int i = 0; i < DotCount(); ++i)
        if (Engine::GameObject* dot = m_Dots[i].Get())
            dot->transform()->SetLocalPosition({(static_cast<float>(i) - (DotCount() - 1) / 2.0f) * kDotSpacing, 0, 0});
    if (m_IndexBar) m_IndexBar->SetActive(DotCount() > 1);
}

void BuiltInAppView::AddDot() {
    Engine::GameObject* dot = Engine::Object::Instantiate(m_Dot, m_IndexBar ? m_IndexBar->transform() : nullptr);
    const int index = DotCount();
    // A slot is added even when no object came back, or the loop in RefreshDot would not end. Dots
    // are removed from the back, so the index captured below keeps matching its slot.
    m_Dots.emplace_back(dot);
    if (auto* tap = dot ? dot->GetComponent<VadevFramework::UIOnHoverTap>() : nullptr)
        tap->m_TapEvent = [this, index, life = LifeToken()] {
            if (!life.expired()) TapDot(index);
        };
}

void BuiltInAppView::TapDot(int k) {
    SetDotIndex(k);
    if (m_Presenter) m_Presenter->TurnPage(k);
}

void BuiltInAppView::SetDotIndex(int k) {
    if (k < 0 || k > DotCount()) return;
    for (int i = 0; i < DotCount(); ++i)
        if (Engine::Image* picture = DotPicture(m_Dots[i].Get()))
            picture->SetColor(Engine::Color{1, 1, 1, i == k ? kCurrentDotAlpha : kOtherDotAlpha});
}

bool BuiltInAppView::DotBarShown() const { return m_IndexBar && m_IndexBar->activeSelf(); }

float BuiltInAppView::DotAlpha(int k) const {
    if (k < 0 || k >= DotCount()) return -1;
    Engine::Image* picture = DotPicture(m_Dots[k].Get());
    return picture ? picture->color().a : -1;
}

void BuiltInAppView::PromptUpdate(const VadevFramework::NetworkModule::AppInfoData&) { Engine::Debug::Log("更新"); }

// ---- Showing and hiding

void BuiltInAppView::SetCollider(bool on) {
    Engine::RectTransform* panel = m_Panel.Get();
    if (auto* curved = panel ? panel->GetComponent<VadevFramework::SuperCurvedController>() : nullptr)
        curved->EnableMeshCollider(on);
}

void BuiltInAppView::OnShow(VadevFramework::Action callback) {
    AnimViewBase::OnShow(std::move(callback));
    SetCollider(true);
}

// The collider goes off before the base class starts hiding, the reverse of OnShow, so the fading
// panel no longer takes ray hits.
void BuiltInAppView::OnHide(VadevFramework::Action callback) {
    SetCollider(false);
    AnimViewBase::OnHide(std::move(callback));
}

// The tweens name just their end values; the start, alpha 0 and scale 1.5, comes from
// ResetAnimState. The base call must come first, since m_ViewSequence is used afterwards without a
// null test. Join runs the scale alongside the fade, and the ease is set on the fade alone.
void BuiltInAppView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 1, kLibraryAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kLibraryAnimSeconds));
}

void BuiltInAppView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 0, kLibraryAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kLibraryHiddenScale, kLibraryAnimSeconds));
}

void BuiltInAppView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (RootCanvas()) RootCanvas()->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kLibraryHiddenScale));
}

}  // namespace Nimbo
