/*
 * Fills a scrolled list with app cards from a pool and decides whether the bottom arrow shows.
 * Create must run first, as it finds the content and arrow and registers the pool that CreateCard
 * draws from. Without a content element, CreateCard returns null and the clearing and measuring do
 * nothing to the scene.
 */
#include "store/pages/LabCardList.h"

#include <stdexcept>

#include "engine/assets/Prefab.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr const char* kLabContent = "PnlMain/WindowRoot/ScrollView/Viewport/Content";
constexpr const char* kLabArrow = "PnlMain/WindowRoot/ScrollView/Viewport/Bottom/Arrow";

}  // namespace

void LabCardList::Create(Engine::Transform* root) {
    if (root) {
        if (Engine::Transform* content = root->Find(kLabContent))
            m_Content = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(content));
        if (Engine::Transform* arrow = root->Find(kLabArrow))
            m_Bottom = Engine::Ref<Engine::CanvasGroup>(arrow->GetComponent<Engine::CanvasGroup>());
    }
    auto prefab = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(kABPath, kPoolName);
    // A missing content or arrow is tolerated above, but a missing prefab throws, because no card
    // could be made without it.
    if (!prefab) throw std::runtime_error("LabCardList.Create: the bundle lacks LaboratoryCard");
    VadevFramework::GameObjectPoolMgr::Instance().AddPool(kPoolName, prefab, 3, 1);
}

LaboratoryCardItemRender* LabCardList::CreateCard(const std::string& name) {
    if (!m_Content) return nullptr;
    Engine::GameObject* card = VadevFramework::GameObjectPoolMgr::Instance().Allocate(kPoolName);
    if (!card) return nullptr;
    card->SetActive(true);
    // A reused card may still carry its former place, so parent, position, rotation and scale are
    // all set again. Becoming the last sibling makes the order in the list follow the order of the
    // calls.
    card->transform()->SetParent(m_Content.Get(), false);
    card->transform()->SetLocalPosition(glm::vec3(0));
    card->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    card->transform()->SetLocalScale(glm::vec3(1));
    card->transform()->SetAsLastSibling();
    card->SetName(name);
    // A card that already has the component keeps it, so reuse does not add a second one.
    if (auto* render = card->GetComponent<LaboratoryCardItemRender>()) return render;
    return card->AddComponent<LaboratoryCardItemRender>();
}

void LabCardList::ClearCardList() {
    m_CardDic.clear();
    if (!m_Content) return;
    // Counting down keeps the remaining indexes valid whether a destroyed child leaves its parent
    // at once or later.
    for (int i = m_Content->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(m_Content->GetChild(i)->gameObject());
}

void LabCardList::CalculateHight() {
    if (!m_Content) return;
    // Without an immediate rebuild, the height read next could still be the one from before the
    // latest cards were added or removed.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
    const float height = m_Content->rect().height;
    // The arrow shows only while content remains below the window. Example: if the window were
    // 1000 high and the content 1500, it would show at scroll 400 and hide from 500 on.
    ShowBottom(height > kWindowHeight && m_Content->anchoredPosition().y < height - kWindowHeight);
}

void LabCardList::ShowBottom(bool isShow) {
    if (m_Bottom) VadevFramework::CanvasGroupExtends::SetActive(m_Bottom.Get(), isShow);
}

}  // namespace Nimbo
