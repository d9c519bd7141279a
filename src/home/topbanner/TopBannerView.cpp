#include "home/topbanner/TopBannerView.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nimbo {
namespace {

constexpr float kBannerAnimSeconds = 0.3f;
constexpr float kHiddenScale = 0.25f;

const char* const kPanel = "PnlMain";
const char* const kBannerPower = "PnlMain/PowerBG/PowerFillAmount";
const char* const kBannerTime = "PnlMain/TimeTxt";
const char* const kDate = "PnlMain/DateTxt";
const char* const kWifi = "PnlMain/WifiState";

}  // namespace

const std::vector<std::string>& TopBannerView::TemplatePaths() {
    static const std::vector<std::string> paths{kPanel, kBannerPower, kBannerTime, kDate, kWifi};
    return paths;
}

void TopBannerView::OnCreate() {
    m_SpriteTable = FindPart<VadevFramework::SpriteTable>(kPanel);
    m_PowerFillImage = FindPart<Engine::Image>(kBannerPower);
    m_TimeText = FindPart<Engine::Text>(kBannerTime);
    m_DateText = FindPart<Engine::Text>(kDate);
    m_WifiStateIcon = FindPart<Engine::Image>(kWifi);
}

void TopBannerView::UpdatePower(float value) {
    if (Engine::Image* image = m_PowerFillImage.Get()) image->SetFillAmount(value);
}

void TopBannerView::UpdateTime(const std::string& time) {
    if (Engine::Text* text = m_TimeText.Get()) text->SetText(time);
}

void TopBannerView::UpdateDate(const std::string& date) {
    if (Engine::Text* text = m_DateText.Get()) text->SetText(date);
}

void TopBannerView::SetWifiState(int state) {
    static constexpr const char* keys[] = {m_DisconnectKey, m_MobileKey, m_WifiKey};
    if (state < 0 || state > 2) return;
    if (Engine::Image* icon = m_WifiStateIcon.Get(); icon && m_SpriteTable)
        icon->SetSprite(m_SpriteTable->Get(keys[state]));
}

void TopBannerView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 1, kBannerAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kBannerAnimSeconds));
}

void TopBannerView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 0, kBannerAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kHiddenScale, kBannerAnimSeconds));
}

void TopBannerView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (RootCanvas()) RootCanvas()->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kHiddenScale));
}

}  // namespace Nimbo
