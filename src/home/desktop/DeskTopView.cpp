/*
 * Connects the dock template's objects to the presenter and carries out what the presenter asks of
 * the screen. OnCreate finds the parts, wires the taps and readies the tile pool. After that,
 * tiles come from AddInsideNode, the caller puts them in NodeList, and SetContentRect lays the
 * dock out again. Showing and hiding switch the dock object, while the animation overrides tween
 * the root's alpha and height.
 */
#include "home/desktop/DeskTopView.h"

#include <stdexcept>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "home/desktop/DeskTopNode.h"
#include "shell/util/LanguageEnum.h"

namespace Nimbo {
namespace {

constexpr float kAnimSeconds = 0.3f;
// Shared by the hide animation's end and ResetAnimState, so an entry starts from where a hide
// leaves the root.
constexpr float kHiddenY = -300;

// Paths start at the view's root; one added here for a lookup also belongs in TemplatePaths.
const char* const kRecommend = "PnlMain/DOCK/BtnList/BtnRecommend";
const char* const kAppStore = "PnlMain/DOCK/BtnList/BtnAppStore";
const char* const kWebBrowser = "PnlMain/DOCK/BtnList/BtnWebBrowser";
const char* const kMirror = "PnlMain/DOCK/BtnList/BtnMirror";
const char* const kAppList = "PnlMain/DOCK/BtnList/BtnAppList";
const char* const kIqiyi = "PnlMain/DOCK/BtnList/BtnIqiyiAR";
const char* const kIqiyiIcon = "PnlMain/DOCK/BtnList/BtnIqiyiAR/Icon";
const char* const kSetting = "PnlMain/DOCK/Other/SettingButtonRoot";
const char* const kUser = "PnlMain/DOCK/Other/UserButtonRoot";
const char* const kContent = "PnlMain/DOCK/BtnList";
const char* const kDock = "PnlMain/DOCK";
const char* const kTime = "PnlMain/DOCK/Other/TimeTxt";
const char* const kPower = "PnlMain/DOCK/Other/PowerBG/PowerFillAmount";

}  // namespace

const std::vector<std::string>& DeskTopView::TemplatePaths() {
    static const std::vector<std::string> paths{kRecommend, kAppStore,  kWebBrowser, kMirror, kAppList,
                                                kIqiyi,     kIqiyiIcon, kSetting,    kUser,   kContent,
                                                kDock,      kTime,      kPower};
    return paths;
}

const std::vector<std::string>& DeskTopView::BuiltInIconNames() {
    static const std::vector<std::string> names{"IconFileManager", "IconPhotoList", "IconVideoList", "IconSetting",
                                                "IconWebBrowser"};
    return names;
}

// The order matters: PreparePools loads from m_ABPath, and BindButtons needs the buttons already
// found.
void DeskTopView::OnCreate() {
    m_ABPath = kABPath;
    // Read only here, so a later language change does not alter the partner button of a view
    // already created.
    isShowIqiyi = LanguageEnum::Value() == 0;
    using VadevFramework::UIBtnOnHover;
    using VadevFramework::UIOnHoverTap;
    m_RecommendBtn = FindPart<UIOnHoverTap>(kRecommend);
    m_AppStoreBtn = FindPart<UIOnHoverTap>(kAppStore);
    m_WebBrowserBtn = FindPart<UIOnHoverTap>(kWebBrowser);
    m_MirrorBtn = FindPart<UIOnHoverTap>(kMirror);
    m_AppListBtn = FindPart<UIOnHoverTap>(kAppList);
    m_IqiyiBtn = FindPart<UIOnHoverTap>(kIqiyi);
    m_IqiyiImage = FindPart<Engine::Image>(kIqiyiIcon);
    m_SpriteTable = FindPart<VadevFramework::SpriteTable>(kIqiyi);
    m_SettingBtn = FindPart<UIOnHoverTap>(kSetting);
    m_SettingHover = FindPart<UIBtnOnHover>(kSetting);
    m_UserBtn = FindPart<UIOnHoverTap>(kUser);
    m_UserHover = FindPart<UIBtnOnHover>(kUser);
    m_Content = FindPart<Engine::RectTransform>(kContent);
    m_ContentRoot = FindPart<Engine::RectTransform>(kDock);
    // One object under two names: switched on and off as m_DOCK, laid out as m_ContentRoot.
    m_DOCK = m_ContentRoot;
    m_TimeText = FindPart<Engine::Text>(kTime);
    m_PowerFillImage = FindPart<Engine::Image>(kPower);
    BindButtons();
    m_NodeList.clear();
    if (m_IqiyiBtn) m_IqiyiBtn->gameObject()->SetActive(isShowIqiyi);
    PreparePools();
}

void DeskTopView::BindButtons() {
    // A tap handler may outlive the view, so it tests the life token before reading m_Presenter,
    // which is a member of the view.
    auto bind = [this](const Engine::Ref<VadevFramework::UIOnHoverTap>& button, void (IDeskTopPresenter::*handler)()) {
        if (!button) return;
        button->m_TapEvent = [this, handler, life = LifeToken()] {
            if (!life.expired() && m_Presenter) (m_Presenter.get()->*handler)();
        };
    };
    bind(m_RecommendBtn, &IDeskTopPresenter::OnRecommendBtnClick);
    bind(m_AppStoreBtn, &IDeskTopPresenter::OnAppStoreBtnClick);
    bind(m_WebBrowserBtn, &IDeskTopPresenter::OnWebBrowserBtnClick);
    bind(m_MirrorBtn, &IDeskTopPresenter::OnMirrorBtnClick);
    bind(m_AppListBtn, &IDeskTopPresenter::OnAppListBtnClick);
    bind(m_SettingBtn, &IDeskTopPresenter::OnSettingBtnClick);
    bind(m_UserBtn, &IDeskTopPresenter::OnUserBtnClick);
    bind(m_IqiyiBtn, &IDeskTopPresenter::OnChannelBtnClick);
}

void DeskTopView::PreparePools() {
    auto& resources = VadevFramework::ResManager::Instance();
    auto tile = resources.GetAssetRelative<Engine::Prefab>(m_ABPath, m_BtnName);
    interval = resources.GetAssetRelative<Engine::Prefab>(m_ABPath, kIntervalName);
    // Checked before AddPool, so no pool is registered when either prefab is missing.
    if (!tile || !interval)
        throw std::runtime_error("DeskTopView.OnCreate: the bundle lacks the tile or the separator");
    VadevFramework::GameObjectPoolMgr::Instance().AddPool(m_BtnName, tile, 2, 1);
}

// Returns null when the pool yields no tile or the tile has no DeskTopNode, so test the result
// before listing it.
DeskTopNode* DeskTopView::AddInsideNode(std::shared_ptr<AppModel> appModel) {
    Engine::GameObject* tile = VadevFramework::GameObjectPoolMgr::Instance().Allocate(m_BtnName);
    DeskTopNode* node = tile ? tile->GetComponent<DeskTopNode>() : nullptr;
    if (!node) return nullptr;
    tile->SetActive(true);
    Engine::Transform* place = tile->transform();
    place->SetParent(m_Content.Get(), false);
    // A reused tile can still carry the transform of its last use, so all three parts are reset.
    // The glm quaternion takes w first, which makes this one the identity.
    place->SetLocalScale(glm::vec3(1));
    place->SetLocalPosition(glm::vec3(0));
    place->SetLocalRotation(glm::quat(1, 0, 0, 0));
    node->SetData(std::move(appModel));
    return node;
}

// The separator is made once and later only switched on again, since SetContentRect hides it
// without destroying it.
void DeskTopView::AddInterval() {
    if (!m_IntervalGo) {
        Engine::GameObject* made = Engine::Object::Instantiate(interval, m_Content.Get());
        made->SetName(kIntervalName);
        m_IntervalGo = Engine::Ref<Engine::GameObject>(made);
    }
    m_IntervalGo->SetActive(true);
}

// Call this after NodeList changes. With no tiles left, the separator is hidden first, so the
// rebuild already sees it gone. The button row is rebuilt before the dock that contains it, so the
// dock can follow the row's new size.
void DeskTopView::SetContentRect() {
    if (m_NodeList.empty() && m_IntervalGo) m_IntervalGo->SetActive(false);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_ContentRoot.Get());
}

void DeskTopView::CloseSettingHover() {
    if (VadevFramework::UIBtnOnHover* hover = m_SettingHover.Get()) {
        hover->SetSelectState(false);
        hover->Disable();
    }
}

void DeskTopView::SetIqiyiICon(bool isInstalled) {
    if (Engine::Image* icon = m_IqiyiImage.Get(); icon && m_SpriteTable)
        icon->SetSprite(m_SpriteTable->Get(isInstalled ? kInstalledSprite : kUninstalledSprite));
}

void DeskTopView::OnShow(VadevFramework::Action callback) {
    AnimViewBase::OnShow(std::move(callback));
    if (m_DOCK) m_DOCK->gameObject()->SetActive(true);
}

void DeskTopView::OnHide(VadevFramework::Action callback) {
    if (m_DOCK) m_DOCK->gameObject()->SetActive(false);
    AnimViewBase::OnHide(std::move(callback));
}

// The pool's copies lived under this view's root.
void DeskTopView::OnDestroy() {
    AnimViewBase::OnDestroy();
    VadevFramework::GameObjectPoolMgr::Instance().RemovePool(m_BtnName, false);
    // These are raw pointers to pooled tiles, so none may stay listed once the pool is removed.
    m_NodeList.clear();
}

// Join runs the rise beside the fade, so the two take 0.3 seconds together, not 0.6. The easing is
// set on the fade alone.
void DeskTopView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 1, kAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::AnchorPosY(Root(), 0, kAnimSeconds));
}

void DeskTopView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 0, kAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::AnchorPosY(Root(), kHiddenY, kAnimSeconds));
}

// Sets the enter animation's starting point, alpha 0 and 300 units down; from alpha 1 and height 0
// its tweens would have nothing to cover.
void DeskTopView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (RootCanvas()) RootCanvas()->SetAlpha(0);
    if (Root()) Root()->SetAnchoredPosition({0, kHiddenY});
}

}  // namespace Nimbo
