/*
 * Fills and empties the chooser's two content areas with pooled entries. OnCreate finds the
 * contents and adds the pools, the create methods take an entry through Allocate, and the recycle
 * methods reset entries and hand them back. Creating an entry does not list it: the caller appends
 * it to ShapeItemList or ColorItemList, and recycling covers just the listed ones.
 */
#include "avatar/chooser/AvatarStyleChooseView.h"

#include <algorithm>

#include "avatar/chooser/ColorItem.h"
#include "avatar/chooser/ShapeItem.h"
#include "engine/assets/Prefab.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/textures/TextureLoader.h"
#include "ui/hover/UIOnHoverSize.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::GameObjectPoolMgr;

constexpr const char* kStyleContent = "ChildPanel/Scroll View/Viewport/RightStyleContent";
constexpr const char* kColorContent = "ChildPanel/Scroll View/Viewport/RightColorContent";
constexpr int kPoolMaxCount = 5;
constexpr int kPoolInitCount = 1;

}  // namespace

void AvatarStyleChooseView::OnCreate() {
    m_ShapeItemList.clear();
    m_ColorItemList.clear();
    // Each content is looked up twice: as the CanvasGroup that shows or hides it and as the
    // Transform its entries are parented to.
    m_RightStyleContent = FindPart<Engine::CanvasGroup>(kStyleContent);
    m_RightStyleRect = FindPart<Engine::Transform>(kStyleContent);
    m_RightColorContent = FindPart<Engine::CanvasGroup>(kColorContent);
    m_RightColorRect = FindPart<Engine::Transform>(kColorContent);
    auto& resources = VadevFramework::ResManager::Instance();
    auto& pools = GameObjectPoolMgr::Instance();
    for (const char* name : {m_ShapeItemName, m_ColorItemName}) {
        std::shared_ptr<Engine::Prefab> entry = resources.GetAssetRelative<Engine::Prefab>(m_ABPath, name);
        // A template that did not load skips its own pool alone; m_PoolsAdded turns true once
        // either pool was added.
        if (!entry) continue;
        pools.AddPool(name, std::move(entry), kPoolMaxCount, kPoolInitCount);
        m_PoolsAdded = true;
    }
}

void AvatarStyleChooseView::OnDestroy() {
    if (!m_PoolsAdded) return;
    VadevFramework::TextureLoader::StopAllTask();
    GameObjectPoolMgr::Instance().RemovePool(m_ShapeItemName, false);
    GameObjectPoolMgr::Instance().RemovePool(m_ColorItemName, false);
    m_ShapeItemList.clear();
    m_ColorItemList.clear();
}

Engine::GameObject* AvatarStyleChooseView::Allocate(const char* pool, Engine::Transform* parent) {
    Engine::GameObject* entry = GameObjectPoolMgr::Instance().Allocate(pool);
    // Without a parent the entry goes back as the pool gave it, neither placed nor given hover
    // sizes.
    if (!entry || !parent) return entry;
    Engine::Transform* place = entry->transform();
    place->SetParent(parent, false);
    // A pooled entry may still carry the pose or hover scale of its last use, so position,
    // rotation and scale are set on each allocation.
    place->SetLocalPosition({0.0f, 0.0f, 0.0f});
    place->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    place->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* hover = entry->GetComponent<VadevFramework::UIOnHoverSize>()) {
        hover->SetHoverSize(1.1f);
        hover->SetTweenTime(0.1f);
        hover->SetResetSize(1.0f);
    }
    return entry;
}

ShapeItem* AvatarStyleChooseView::CreateStyleItem() {
    Engine::GameObject* entry = Allocate(m_ShapeItemName, m_RightStyleRect.Get());
    return entry ? entry->GetComponent<ShapeItem>() : nullptr;
}

ColorItem* AvatarStyleChooseView::CreateColorItem() {
    Engine::GameObject* entry = Allocate(m_ColorItemName, m_RightColorRect.Get());
    return entry ? entry->GetComponent<ColorItem>() : nullptr;
}

void AvatarStyleChooseView::RecycleStyle() {
    // Leaving here on an empty list also keeps StopAllTask from running when there is no style
    // entry to return.
    if (m_ShapeItemList.empty()) return;
    VadevFramework::TextureLoader::StopAllTask();
    for (ShapeItem* item : m_ShapeItemList) {
        item->SetRecycleData();
        Recycle(m_ShapeItemName, item->gameObject());
    }
    // The entries belong to the pool again; pointers left here would be recycled a second time by
    // the next call.
    m_ShapeItemList.clear();
}

void AvatarStyleChooseView::RecycleColor() {
    if (m_ColorItemList.empty()) return;
    // Swatches are tinted directly and load nothing, so no texture task is stopped here.
    for (ColorItem* item : m_ColorItemList) {
        item->SetRecycleData();
        Recycle(m_ColorItemName, item->gameObject());
    }
    m_ColorItemList.clear();
}

void AvatarStyleChooseView::Recycle(const char* name, Engine::GameObject* object) {
    GameObjectPoolMgr::Instance().Recycle(name, object);
}

void AvatarStyleChooseView::ShowStyleContent(bool style) {
    // The two calls take opposite flags, so one call switches both contents: true gives style on
    // and colour off.
    CanvasGroupExtends::SetActive(m_RightStyleContent.Get(), style);
    CanvasGroupExtends::SetActive(m_RightColorContent.Get(), !style);
}

void AvatarStyleChooseView::ResetStylePosition() {
    if (Engine::Transform* content = m_RightStyleRect.Get()) content->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void AvatarStyleChooseView::ResetColorPosition() {
    if (Engine::Transform* content = m_RightColorRect.Get()) content->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

bool AvatarStyleChooseView::StyleContentShown() const {
    return CanvasGroupExtends::IsActive(m_RightStyleContent.Get());
}

bool AvatarStyleChooseView::ColorContentShown() const {
    return CanvasGroupExtends::IsActive(m_RightColorContent.Get());
}

}  // namespace Nimbo
