/*
 * Wires three stars to the presenter and plays a pooled burst where a picked one stood. OnCreate
 * finds the stars and fills the pool, OnShow brings the stars back, and DestroyPool, called by the
 * presenter, removes the pool. The pool sits in the shared manager under the effect's name, not in
 * the view.
 */
#include "settings/guidescreens/GuideClickView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/Prefab.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResLoaderExtends.h"
#include "framework/resources/ResManager.h"

namespace Nimbo {
namespace {

// "AssetBundle/{0}.assetbundle" with the view's class name in lower case.
std::string ClickEffectBundle(const GuideClickView& view) {
    std::string name = VadevFramework::ResLoaderExtends::ClassName(view);
    // Taking unsigned char matters: tolower is undefined for a negative char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "AssetBundle/" + name + ".assetbundle";
}

}  // namespace

void GuideClickView::OnCreate() {
    for (int i = 0; i < kStarCount; ++i) {
        m_Stars[static_cast<size_t>(i)] = FindPart<GuideClickItem>("PnlMain/Star" + std::to_string(i + 1));
        GuideClickItem* star = Star(i);
        // A missing star leaves its slot empty and the others still work. Part names count from 1,
        // so slot 0 is "PnlMain/Star1".
        if (!star) continue;
        star->SetClickAction([this, life = LifeToken(), star = m_Stars[static_cast<size_t>(i)]] {
            if (life.expired() || !star) return;
            star->gameObject()->SetActive(false);
            if (m_Presenter) m_Presenter->OnClick();
            // Checked again because the presenter's call has run since the first check.
            if (!life.expired() && star) PlayEffect(*star.Get());
        });
    }
    m_ABPath = ClickEffectBundle(*this);
    auto effect = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(m_ABPath, kEffectName);
    VadevFramework::GameObjectPoolMgr::Instance().AddPool(kEffectName, effect, kStarCount, kStarCount);
}

void GuideClickView::OnShow(VadevFramework::Action callback) {
    for (const auto& star : m_Stars)
        if (star) star->gameObject()->SetActive(true);
    ViewBase::OnShow(std::move(callback));
}

void GuideClickView::PlayEffect(const GuideClickItem& star) {
    Engine::GameObject* burst = VadevFramework::GameObjectPoolMgr::Instance().Allocate(kEffectName);
    if (!burst || !Root()) return;
    Engine::Transform* transform = burst->transform();
    transform->SetParent(Root(), false);
    burst->SetActive(true);
    // A reused copy may still carry old values, so scale and rotation are reset; glm::quat takes w
    // first, making this the identity. The position is the star's world position, as the two have
    // different parents.
    transform->SetLocalScale(glm::vec3(1.0f));
    transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetPosition(star.transform()->position());
}

void GuideClickView::DestroyPool() { VadevFramework::GameObjectPoolMgr::Instance().RemovePool(kEffectName, true); }

}  // namespace Nimbo
