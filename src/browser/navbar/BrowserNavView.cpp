/*
 * Turns the template's nodes into typed references once, at creation, and afterwards works only
 * through those references. Control runs in a circle: a tap or a finished address goes to the
 * presenter, and the presenter answers through the setters here, which change texts, sprites,
 * button states and the panel's place. No setter calls the presenter back. A part that was not
 * found leaves its reference empty, and the setters that use it directly then skip it. Slides and
 * jumps of the panel share one tween handle, so at most one slide is held at a time.
 */
#include "browser/navbar/BrowserNavView.h"

#include "engine/tween/Tweens.h"
#include "framework/tables/TDLanguage.h"
#include "ui/views/FadeScaleAnim.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr const char* kNavPnlMain = "PnlMain";
constexpr const char* kNavBG = "PnlMain/BG";
constexpr const char* kNavDefaultCanvas = "PnlMain/DefaultCanvas";
constexpr const char* kNavSwipeText = "PnlMain/SwipeCanvas/Text";
constexpr const char* kNavTouchInput = "PnlMain/DefaultCanvas/TouchInputField";
constexpr const char* kNavInputField = "PnlMain/DefaultCanvas/InputField";
constexpr const char* kNavInputText = "PnlMain/DefaultCanvas/InputField/Text";
// Ends in a slash because button names are appended to it directly.
constexpr const char* kNavBtnRoot = "PnlMain/DefaultCanvas/BtnRoot/";
constexpr const char* kNavPop = "PopWindows";
constexpr const char* kNavDefinite = "PopWindows/DefiniteBtn";

// The pop-up's texts and their language keys.
constexpr std::pair<const char*, const char*> kNavPopTexts[] = {
    {"PopWindows/Title", "Browser3DSetting"},
    {"PopWindows/Content", "Browser3DContent"},
    {"PopWindows/TipIcon/Tip", "Browser3DTip"},
    {"PopWindows/DefiniteBtn/Text", "Confirm"},
};

// "BtnBack" gives "PnlMain/DefaultCanvas/BtnRoot/BtnBack".
std::string NavButtonPath(const std::string& name) { return kNavBtnRoot + name; }

}  // namespace

// Names the nodes that the lookups in this file rely on, 32 in all: 9 fixed ones, 3 for each of
// the three history and refresh buttons, 4 single ones, 2 for each of the three modes, and 4
// pop-up texts. A lookup added to OnCreate needs its path here too. The list is built on the first
// call and the same vector is returned from then on.
const std::vector<std::string>& BrowserNavView::TemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> list{kNavPnlMain,    kNavBG,        kNavDefaultCanvas, kNavSwipeText, kNavTouchInput,
                                      kNavInputField, kNavInputText, kNavPop,           kNavDefinite};
        for (const char* name : {"BtnForward", "BtnBack", "BtnRefresh"}) {
            list.push_back(NavButtonPath(name));
            list.push_back(NavButtonPath(name) + "/" + name);
            list.push_back(NavButtonPath(name) + "/BG");
        }
        for (const char* name : {"BtnFav", "BtnClose", "BtnLRVR", "BtnLRVR/Bg"}) list.push_back(NavButtonPath(name));
        for (const char* name : {"PopWindows/2D", "PopWindows/3DLR", "PopWindows/3DUD"}) {
            list.push_back(name);
            list.push_back(std::string(name) + "/normal");
        }
        for (auto [path, key] : kNavPopTexts) list.push_back(path);
        return list;
    }();
    return paths;
}

// The tap sits on a child that repeats the button's name, so "BtnBack" is tapped at
// ".../BtnBack/BtnBack", while the highlight sits on the button's own node.
BrowserNavView::NavButton BrowserNavView::FindNavButton(const std::string& name) {
    const std::string root = NavButtonPath(name);
    return {FindPart<VadevFramework::UIOnHoverTap>(root + "/" + name), FindPart<Engine::Selectable>(root + "/BG"),
            FindPart<VadevFramework::UIOnHoverShowHide>(root)};
}

// Unlike the history buttons, tap and highlight share one node here; only the image is on a child.
BrowserNavView::ModeButton BrowserNavView::FindModeButton(const std::string& name) {
    const std::string root = std::string(kNavPop) + "/" + name;
    return {FindPart<VadevFramework::UIOnHoverTap>(root), FindPart<Engine::Image>(root + "/normal"),
            FindPart<VadevFramework::UIOnHoverShowHide>(root)};
}

// Order matters: MakeAddressEntry copies m_InputField and BindTaps skips empty references, so both
// must come after the lookups. Run earlier, they would leave the entry without its field and the
// buttons without a handler, and nothing would report it.
void BrowserNavView::OnCreate() {
    if (Root()) m_Table = Engine::Ref<VadevFramework::SpriteTable>(Root()->GetComponent<VadevFramework::SpriteTable>());
    m_PnlMain = FindPart<Engine::RectTransform>(kNavPnlMain);
    m_BG = FindPart<Engine::RectTransform>(kNavBG);
    m_HoverArea = FindPart<VadevFramework::UIOnHoverEvent>(kNavDefaultCanvas);
    m_DefaultCanvas = FindPart<Engine::CanvasGroup>(kNavDefaultCanvas);
    m_SwipeText = FindPart<Engine::Text>(kNavSwipeText);
    m_InputField = FindPart<VadevFramework::SystemInputField>(kNavInputField);
    m_Forward = FindNavButton("BtnForward");
    m_Back = FindNavButton("BtnBack");
    m_Refresh = FindNavButton("BtnRefresh");
    m_FavBtn = FindPart<VadevFramework::UIOnHoverTap>(NavButtonPath("BtnFav"));
    m_CloseBtn = FindPart<VadevFramework::UIOnHoverTap>(NavButtonPath("BtnClose"));
    m_VRBtn = FindPart<VadevFramework::UIOnHoverTap>(NavButtonPath("BtnLRVR"));
    m_VRBg = FindPart<Engine::Image>(NavButtonPath("BtnLRVR/Bg"));
    m_VRHighlight = FindPart<VadevFramework::UIOnHoverShowHide>(NavButtonPath("BtnLRVR"));
    m_PopWindows = FindPart<Engine::CanvasGroup>(kNavPop);
    m_2D = FindModeButton("2D");
    m_3DLR = FindModeButton("3DLR");
    m_3DUD = FindModeButton("3DUD");
    m_DefiniteBtn = FindPart<VadevFramework::UIOnHoverTap>(kNavDefinite);
    MakeAddressEntry();
    BindTaps();
    SetPopTexts();
    if (m_PnlMain) m_PnlMain->SetAnchoredPosition({0, def_PnlPosy});
}

// The address entry is the text field of the system keyboard over the shown field.
void BrowserNavView::MakeAddressEntry() {
    Engine::Transform* node = Root() ? Root()->Find(kNavTouchInput) : nullptr;
    if (!node) return;
    auto* entry = node->gameObject()->GetComponent<VadevFramework::TouchInputField>();
    // A component already on the node is reused, so a second one is not added beside it.
    if (!entry) entry = node->gameObject()->AddComponent<VadevFramework::TouchInputField>();
    entry->m_InputField = m_InputField;
    entry->m_TextComp = FindPart<Engine::Text>(kNavInputText);
    entry->SetCompleteAction([this, life = LifeToken()](const std::string& text) {
        // The token is tested first because m_Presenter is a member: once the view is gone, even
        // reading it would be invalid.
        if (!life.expired() && m_Presenter) m_Presenter->EndEditorUrl(text);
    });
    m_TouchInput = Engine::Ref<VadevFramework::TouchInputField>(entry);
}

void BrowserNavView::BindTaps() {
    // The presenter is read at the time of the tap, not here, so binding may happen before one is
    // set. The handler is a pointer to an interface method and is applied to the raw pointer from
    // get().
    auto bind = [this](const Engine::Ref<VadevFramework::UIOnHoverTap>& button,
                       void (IBrowserNavPresenter::*handler)()) {
        if (!button) return;
        button->SetTapEvent([this, handler, life = LifeToken()] {
            if (!life.expired() && m_Presenter) (m_Presenter.get()->*handler)();
        });
    };
    bind(m_Forward.tap, &IBrowserNavPresenter::OnForwardBtnClick);
    bind(m_Back.tap, &IBrowserNavPresenter::OnBackBtnClick);
    bind(m_Refresh.tap, &IBrowserNavPresenter::OnRefreshBtnClick);
    bind(m_FavBtn, &IBrowserNavPresenter::OnFavBtnClick);
    bind(m_CloseBtn, &IBrowserNavPresenter::OnCloseClick);
    bind(m_VRBtn, &IBrowserNavPresenter::OnVRBtnClick);
    bind(m_2D.tap, &IBrowserNavPresenter::On2DBtnClick);
    bind(m_3DLR.tap, &IBrowserNavPresenter::On3DLRBtnClick);
    bind(m_3DUD.tap, &IBrowserNavPresenter::On3DUDBtnClick);
    bind(m_DefiniteBtn, &IBrowserNavPresenter::OnDefiniteClick);
}

void BrowserNavView::SetPopTexts() {
    // The texts are looked up once, at creation; nothing here refreshes them later.
    for (auto [path, key] : kNavPopTexts)
        if (auto text = FindPart<Engine::Text>(path)) text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

Engine::GameObject* BrowserNavView::CloseBtn() const { return m_CloseBtn ? m_CloseBtn->gameObject() : nullptr; }

void BrowserNavView::SetSprite(Engine::Image* image, const char* sprite) {
    if (image && m_Table) image->SetSprite(m_Table->Get(sprite));
}

// The highlight runs opposite to the selection: a chosen mode shows "BtnSelect" and has its hover
// highlight off. Only the given button changes, so the caller must also deselect the previous
// mode.
void BrowserNavView::SelectMode(ModeButton& button, bool isSelect) {
    SetSprite(button.normal.Get(), isSelect ? "BtnSelect" : "BtnNormal");
    if (button.highlight) button.highlight->SetActive(!isSelect);
}

void BrowserNavView::Selsect2DBtn(bool isSelect) { SelectMode(m_2D, isSelect); }
void BrowserNavView::Selsect3DLRBtn(bool isSelect) { SelectMode(m_3DLR, isSelect); }
void BrowserNavView::Selsect3DUDBtn(bool isSelect) { SelectMode(m_3DUD, isSelect); }

void BrowserNavView::UrlChange(const std::string& url) {
    if (m_InputField) m_InputField->SetText(url);
    if (m_SwipeText) m_SwipeText->SetText(url);
    // An address only ever turns refresh on. An empty one clears both texts but leaves the button
    // as it was; SetDefault is what turns it off.
    if (!url.empty()) SetButton(m_Refresh, true);
}

// Here the highlight follows the state, the reverse of SelectMode: a disabled button does not
// light up under the ray.
void BrowserNavView::SetButton(NavButton& button, bool active) {
    if (button.tap) button.tap->SetInteractable(active);
    if (button.bg) button.bg->SetInteractable(active);
    if (button.highlight) button.highlight->SetActive(active);
}

void BrowserNavView::SetForward(bool active) { SetButton(m_Forward, active); }
void BrowserNavView::SetBack(bool active) { SetButton(m_Back, active); }

void BrowserNavView::SetHoverAreaEvent(std::function<void()> enter, std::function<void()> exit) {
    if (m_HoverArea) m_HoverArea->SetAction(std::move(enter), std::move(exit));
}

// Leaves the address, the pop-up and the 3D button untouched; those have their own setters.
void BrowserNavView::SetDefault() {
    SetButton(m_Back, false);
    SetButton(m_Forward, false);
    SetButton(m_Refresh, false);
}

void BrowserNavView::ShowPopWindows(bool isShow) {
    VadevFramework::CanvasGroupExtends::SetActive(m_PopWindows.Get(), isShow);
}

void BrowserNavView::SetVRBtnEnable(bool v) {
    SetSprite(m_VRBg.Get(), v ? "3DEnable" : "3DNormal");
    if (m_VRHighlight) m_VRHighlight->SetActive(!v);
}

// Called before every new slide or jump, since a tween still running would go on writing the
// panel's height over the new value. Does nothing when no slide is held.
void BrowserNavView::KillSlide() {
    if (m_MoveTweener) m_MoveTweener->Kill();
    m_MoveTweener = nullptr;
}

// True slides to 490, false to 590. The duration passed is 0.5 s even when a slide is reversed
// halfway.
void BrowserNavView::ShowNavAnim(bool isShow) {
    KillSlide();
    if (m_PnlMain)
        m_MoveTweener = Engine::Tweens::AnchorPosY(m_PnlMain.Get(), isShow ? def_PnlPosy : up_PnlPosy, kSlideSeconds);
}

// Jumps without a tween. Mind the flag's sense: true means 590, out of the way, whereas true in
// ShowNavAnim means 490.
void BrowserNavView::SetNavPos(bool is3Dof) {
    KillSlide();
    if (m_PnlMain) m_PnlMain->SetAnchoredPosition({0, is3Dof ? up_PnlPosy : def_PnlPosy});
}

// Gives a value between 490 and 590 during a slide, and 0 when there is no panel.
float BrowserNavView::PanelY() const { return m_PnlMain ? m_PnlMain->anchoredPosition().y : 0; }
std::string BrowserNavView::Url() const { return m_InputField ? m_InputField->text() : std::string(); }
bool BrowserNavView::PopWindowsShown() const {
    return VadevFramework::CanvasGroupExtends::IsActive(m_PopWindows.Get());
}
// The tap alone is enough to ask, as SetButton gives tap and background the same state.
bool BrowserNavView::RefreshEnabled() const { return m_Refresh.tap && m_Refresh.tap->interactable(); }

void BrowserNavView::OnShow(VadevFramework::Action callback) {
    AnimViewBase::OnShow(std::move(callback));
    if (m_BG) m_BG->SetLocalScale(glm::vec3(1));
    if (m_TouchInput) m_TouchInput->SetEnabled(true);
}

void BrowserNavView::OnHide(VadevFramework::Action callback) {
    // The callback is moved into the base call and must not be used after it.
    AnimViewBase::OnHide(std::move(callback));
    if (m_InputField) m_InputField->SetText(std::string());
    if (m_TouchInput) m_TouchInput->SetEnabled(false);
    if (m_DefaultCanvas) VadevFramework::CanvasGroupExtends::SetActive(m_DefaultCanvas.Get(), true);
}

void BrowserNavView::ShowEnterAnim() {
    // The base call has to come first: m_ViewSequence is dereferenced untested on the next line,
    // so it must exist by then. ShowHideAnim depends on the same order.
    AnimViewBase::ShowEnterAnim();
    AppendFadeScaleShow(*m_ViewSequence, RootCanvas(), Root());
}

void BrowserNavView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendFadeScaleHide(*m_ViewSequence, RootCanvas(), Root());
}

void BrowserNavView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetFadeScale(RootCanvas(), Root());
}

}  // namespace Nimbo
