/*
 * Fills the object pools when the view is created, then turns each card group into a block under
 * the content, with its cards placed inside the block's "Mask" child. Two builders do the work,
 * one for carousels and one for rows; the four CreateCard methods only choose pool names, render
 * type and options. A rebuild must clear first, add the title and blocks next, and call
 * CalculateHight last, since it measures what was added. Card data is passed as pointers that
 * share ownership of the group, so it lives as long as a card holds it.
 */
#include "home/recommend/HomeRecommendView.h"

#include <stdexcept>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "shell/cards/CardA1HoverSetting.h"
#include "shell/cards/CardAItemRender.h"
#include "shell/cards/CardRowItemRender.h"
#include "ui/widgets/CanvasGroupExtends.h"
#include "ui/widgets/CarouselImage.h"

namespace Nimbo {
namespace {

constexpr float kRecommendAnimSeconds = 0.3f;
constexpr float kRecommendHiddenScale = 1.5f;
constexpr const char* kRecommendContent = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport/Content";
constexpr const char* kRecommendViewport = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport";
constexpr const char* kRecommendArrow = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport/Bottom/Arrow";
// This path and the next are looked up under a block, not under the view's root, so TemplatePaths
// leaves them out.
constexpr const char* kRecommendMask = "Mask";
constexpr const char* kRecommendGroupTitle = "Title/TitleText";
constexpr const char* kDepthShader = "DepthZ";
const glm::vec2 kCompactMaskPlace{0, -12};

// Each pool's most kept objects (one is made at once).
constexpr std::pair<const char*, int> kRecommendPools[] = {
    {"CardA", 3},     {"CardAItem", 3}, {"CardB", 3},     {"CardBItem", 4}, {"CardC", 3},
    {"CardCItem", 5}, {"CardD", 3},     {"CardDItem", 3}, {"IndexBar", 3},
};

// An empty string counts as blank too, since the search then finds nothing.
bool RecommendBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// Resets the local transform after parenting, so nothing remains of the values the object came
// with. glm's quaternion takes w first, so (1, 0, 0, 0) is no rotation.
void PlaceUnder(Engine::Transform* place, Engine::Transform* parent) {
    place->SetParent(parent, false);
    place->SetLocalScale(glm::vec3(1));
    place->SetLocalPosition(glm::vec3(0));
    place->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

template <class Render>
Render* RenderOn(Engine::GameObject* item) {
    // An existing component is reused, so an item does not end up with two renders of the same
    // type.
    if (Render* render = item->GetComponent<Render>()) return render;
    return item->AddComponent<Render>();
}

}  // namespace

const std::vector<std::string>& HomeRecommendView::TemplatePaths() {
    static const std::vector<std::string> paths{kRecommendContent, kRecommendViewport, kRecommendArrow};
    return paths;
}

void HomeRecommendView::OnCreate() {
    // The canvas group sits on the root itself, so the fades cover the whole page.
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root() ? Root()->GetComponent<Engine::CanvasGroup>() : nullptr);
    contentTrans = FindPart<Engine::RectTransform>(kRecommendContent);
    swipeList = FindPart<VadevFramework::SwipeList>(kRecommendViewport);
    bottomArrow = FindPart<Engine::CanvasGroup>(kRecommendArrow);
    AddPools();
}

void HomeRecommendView::AddPools() {
    auto& resources = VadevFramework::ResManager::Instance();
    for (auto [name, maxCount] : kRecommendPools) {
        auto prefab = resources.GetAssetRelative<Engine::Prefab>(kABPath, name);
        // A missing prefab stops the creation of the view here, with its name in the message,
        // instead of showing up later as a block that cannot be built.
        if (!prefab) throw std::runtime_error(std::string("HomeRecommendView.OnCreate: the bundle lacks ") + name);
        VadevFramework::GameObjectPoolMgr::Instance().AddPool(name, prefab, maxCount, 1);
    }
    // The title has no pool: it is instantiated straight from this prefab.
    cardCinemaTitlePrefab = resources.GetAssetRelative<Engine::Prefab>(kABPath, m_TitleName);
    if (!cardCinemaTitlePrefab) throw std::runtime_error("HomeRecommendView.OnCreate: the bundle lacks the title");
}

void HomeRecommendView::CreateStoreTitle() {
    if (!contentTrans) return;
    Engine::GameObject* title = Engine::Object::Instantiate(cardCinemaTitlePrefab, contentTrans.Get());
    if (!title) return;
    PlaceUnder(title->transform(), contentTrans.Get());
    // The text is expected on the first child; without it the title stays as the prefab has it.
    if (title->transform()->childCount() > 0)
        if (auto* text = title->transform()->GetChild(0)->GetComponent<Engine::Text>())
            text->SetText(VadevFramework::TDLanguageTable::Get("Cinema"));
}

Engine::GameObject* HomeRecommendView::CreateGroup(const std::string& name) {
    Engine::GameObject* group = VadevFramework::GameObjectPoolMgr::Instance().Allocate(name);
    if (!group || !contentTrans) return nullptr;
    group->SetActive(true);
    PlaceUnder(group->transform(), contentTrans.Get());
    group->SetName(name);
    // Puts the block at the end of the content, so blocks stand in the order of the calls and
    // below the title.
    group->transform()->SetAsLastSibling();
    return group;
}

Engine::GameObject* HomeRecommendView::CreateItem(const std::string& name) {
    Engine::GameObject* item = VadevFramework::GameObjectPoolMgr::Instance().Allocate(name);
    // Only switches the item on; the callers do the parenting and reset its rotation and scale.
    if (item) item->SetActive(true);
    return item;
}

// The last argument turns on both the depth material and the index bars, which is what sets this
// carousel apart from CreateCardD's.
void HomeRecommendView::CreateCardA(std::shared_ptr<const Group> group) {
    CreateCarousel(group, m_CardAName, m_CardAItemName, true);
}

void HomeRecommendView::CreateCardD(std::shared_ptr<const Group> group) {
    CreateCarousel(group, m_CardDName, m_CardDItemName, false);
}

void HomeRecommendView::CreateCarousel(const std::shared_ptr<const Group>& group, const std::string& groupName,
                                       const std::string& itemName, bool withDepth) {
    Engine::GameObject* block = CreateGroup(groupName);
    Engine::Transform* mask = block ? block->transform()->Find(kRecommendMask) : nullptr;
    auto* carousel = mask ? mask->GetComponent<VadevFramework::CarouselImage>() : nullptr;
    // Without a mask or a carousel component the cards are left out, but a block already taken
    // from the pool stays in the content.
    if (!carousel) return;
    auto* hover = block->GetComponent<CardA1HoverSetting>();
    for (size_t i = 0; i < group->cardContents.size(); ++i) {
        Engine::GameObject* item = CreateItem(itemName);
        if (!item) continue;
        auto* render = RenderOn<CardAItemRender>(item);
        carousel->AddChild(dynamic_cast<Engine::RectTransform*>(item->transform()));
        // Each card gets a material of its own, so a change to one does not reach the others.
        if (withDepth) render->SetMat(std::make_shared<Engine::Material>(kDepthShader));
        // Points at one card but shares ownership of the group, and through it of the whole
        // answer.
        render->SetData(std::shared_ptr<const CardItemRender::Card>(group, &group->cardContents[i]));
        // Done after AddChild, so whatever the parenting did to rotation and scale is undone. The
        // position is not touched here and stays as the carousel leaves it.
        item->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        item->transform()->SetLocalScale(glm::vec3(1));
        if (!withDepth || !hover) continue;
        if (Engine::GameObject* bar = CreateItem(m_IndexBarName)) {
            // The bar is named after the card's index: three cards give "0", "1" and "2". If an
            // item could not be allocated, its bar is skipped too and the later names keep their
            // numbers.
            bar->SetName(std::to_string(i));
            hover->AddIndexBar(bar);
        }
    }
}

// The last argument is the block's size when the group has no name; a named group keeps the size
// of its prefab.
void HomeRecommendView::CreateCardB(std::shared_ptr<const Group> group) {
    CreateRow<CardBItemRender>(group, m_CardBName, m_CardBItemName, {1848, 237});
}

void HomeRecommendView::CreateCardC(std::shared_ptr<const Group> group) {
    CreateRow<CardCItemRender>(group, m_CardCName, m_CardCItemName, {1848, 426});
}

template <class Render>
void HomeRecommendView::CreateRow(const std::shared_ptr<const Group>& group, const std::string& groupName,
                                  const std::string& itemName, glm::vec2 compactSize) {
    Engine::GameObject* block = CreateGroup(groupName);
    Engine::Transform* mask = block ? block->transform()->Find(kRecommendMask) : nullptr;
    if (!mask) return;
    // A blank name needs no room for a title, so the mask moves to kCompactMaskPlace and the block
    // takes the compact size, for example 1848 by 237 for a "CardB" row.
    if (RecommendBlank(group->name)) {
        if (auto* maskRect = dynamic_cast<Engine::RectTransform*>(mask))
            maskRect->SetAnchoredPosition(kCompactMaskPlace);
        if (auto* blockRect = dynamic_cast<Engine::RectTransform*>(block->transform()))
            blockRect->SetSizeDelta(compactSize);
    }
    // Written for a blank name as well, so that no earlier text stays in the title.
    if (Engine::Transform* title = block->transform()->Find(kRecommendGroupTitle))
        if (auto* text = title->GetComponent<Engine::Text>()) text->SetText(group->name);
    for (size_t i = 0; i < group->cardContents.size(); ++i) {
        Engine::GameObject* item = CreateItem(itemName);
        if (!item) continue;
        PlaceUnder(item->transform(), mask);
        // Render is the template argument, so the same row code serves both card kinds, and the
        // data is set once the item is in its place.
        RenderOn<Render>(item)->SetData(std::shared_ptr<const CardItemRender::Card>(group, &group->cardContents[i]));
    }
}

void HomeRecommendView::ClearCardList() {
    if (!contentTrans) return;
    // Runs from the last child to the first, so that a removal cannot shift the index of a child
    // still to come: three children go as 2, 1, 0.
    for (int i = contentTrans->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(contentTrans->GetChild(i)->gameObject());
}

void HomeRecommendView::CalculateHight() {
    if (!contentTrans) return;
    // The blocks were only just added, so the layout is rebuilt at once; otherwise the height read
    // next could still be the old one.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentTrans.Get());
    const float height = contentTrans->rect().height;
    // With a height of 2500 the limit is 2500 - 1080 = 1420: the arrow shows while the content's y
    // is below 1420 and is hidden from there on. A height of 1080 or less fits on one page and
    // never shows it.
    ShowBottomArrow(height > kPageHeight && contentTrans->anchoredPosition().y < height - kPageHeight);
}

void HomeRecommendView::ShowBottomArrow(bool isShow) {
    if (bottomArrow) VadevFramework::CanvasGroupExtends::SetActive(bottomArrow.Get(), isShow);
}

void HomeRecommendView::OnShow(VadevFramework::Action callback) {
    AnimViewBase::OnShow(std::move(callback));
    if (!Root()) return;
    Root()->SetLocalPosition(glm::vec3(0));
    // The first call also clears the depth, which the two-part anchored position does not cover;
    // this one comes last and so decides x and y.
    Root()->SetAnchoredPosition(glm::vec2(0));
}

void HomeRecommendView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 1, kRecommendAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    // Join runs the scaling alongside the fade, from the 1.5 set by ResetAnimState down to 1.
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kRecommendAnimSeconds));
}

void HomeRecommendView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 0, kRecommendAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    // Ends at alpha 0 and scale 1.5, the same state ResetAnimState sets, so the next showing
    // starts where this one stopped.
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kRecommendHiddenScale, kRecommendAnimSeconds));
}

void HomeRecommendView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    // Both values are the starting point of the enter tweens; without them a page already at alpha
    // 1 and scale 1 would have nothing to animate.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kRecommendHiddenScale));
}

}  // namespace Nimbo
