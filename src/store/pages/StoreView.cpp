/*
 * Builds the store page's list out of pooled cards and animates the page in and out. OnCreate
 * finds the template's parts and fills the pools, which has to happen before the first card is
 * made. Each card maker takes a card through CreateCard, which names it after its pool, and then
 * fills it with items and data. ClearCardList reads those names to send cards and items back to
 * the right pools. Once the cards are in place, CalculateHight measures the content and sets the
 * bottom arrow.
 */
#include "store/pages/StoreView.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "store/pages/CardGroupRender.h"
#include "store/pages/CardTempItemRender.h"
#include "store/pages/StoreTitleRender.h"
#include "ui/widgets/CanvasGroupExtends.h"
#include "ui/widgets/CarouselImage.h"

namespace Nimbo {
namespace {

constexpr float kStoreAnimSeconds = 0.3f;
constexpr float kStoreHiddenScale = 1.5f;
constexpr const char* kStoreContent = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport/Content";
constexpr const char* kStoreViewport = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport";
constexpr const char* kStoreArrow = "PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport/Bottom/Arrow";
constexpr const char* kStoreMask = "Mask";
constexpr const char* kStoreGroupTitle = "Title/TitleText";
constexpr const char* kStoreTitleHeading = "TitleRoot/HomeRecommendButton/Title";
constexpr const char* kStoreTitleButton = "TitleRoot/MyAppButton";

// The string serves as prefab name, pool name and card name at once, so this carousel card is
// "CardA" in the bundle and in the list.
constexpr const char* kCardG = "CardA";
constexpr const char* kCardGItem = "CardGItem";
constexpr const char* kCardH = "CardH";
constexpr const char* kCardL = "CardL";
constexpr const char* kCardHItem = "CardHItem";
constexpr const char* kCardLaboratory = "CardLaboratory";
constexpr const char* kCardStoreTitle = "CardStoreTitle";
constexpr const char* kCardTopic = "CardTopic";

// The mask's offset and the height added to it, without and with a heading.
constexpr float kNamelessMaskY = -12;
constexpr float kNamedMaskY = -75;
constexpr float kNamelessExtra = 74;
constexpr float kNamedExtra = 137;

struct StorePool {
    const char* name;
    int maxCount;
    int initCount;
};
// Row items have the largest pool because one row takes several of them and both CardH and CardL
// draw on it.
constexpr StorePool kStorePools[] = {
    {kCardG, 3, 1},      {kCardGItem, 3, 1},      {kCardH, 3, 1},          {kCardL, 3, 1},
    {kCardHItem, 16, 4}, {kCardLaboratory, 3, 1}, {kCardStoreTitle, 3, 1}, {kCardTopic, 3, 1},
};

// The layout a row card's template gave it, kept on the card when it is
// first used: a pooled card made compact for a group without a name gets
// it back for a named one.
class StoreRowLayout : public Engine::MonoBehaviour {
public:
    // Has to run before the card is resized or its mask moved, or the compact layout would be
    // stored as the template's.
    void Keep(Engine::RectTransform* card, Engine::RectTransform* mask) {
        m_CardSize = card->sizeDelta();
        m_MaskPlace = mask->anchoredPosition();
    }
    void Restore(Engine::RectTransform* card, Engine::RectTransform* mask) const {
        card->SetSizeDelta(m_CardSize);
        mask->SetAnchoredPosition(m_MaskPlace);
    }

private:
    glm::vec2 m_CardSize{0};
    glm::vec2 m_MaskPlace{0};
};

// True for an empty text as well as for one of white space only, since both searches end in npos.
bool StoreBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// Resets scale, position and rotation after the parent is set, so nothing of an object's earlier
// use in the pool shows. The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
void StorePlaceUnder(Engine::Transform* place, Engine::Transform* parent) {
    place->SetParent(parent, false);
    place->SetLocalScale(glm::vec3(1));
    place->SetLocalPosition(glm::vec3(0));
    place->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Objects from a pool may still carry the component of their last use; adding one without looking
// would leave two on the same object.
template <class Render>
Render* StoreRenderOn(Engine::GameObject* card) {
    if (Render* render = card->GetComponent<Render>()) return render;
    return card->AddComponent<Render>();
}

// Null when the pool gives nothing; the callers then skip that entry and go on with the next.
Engine::GameObject* StoreItem(const std::string& pool) {
    Engine::GameObject* item = VadevFramework::GameObjectPoolMgr::Instance().Allocate(pool);
    if (item) item->SetActive(true);
    return item;
}

// Points at one card but shares ownership of the whole group, so the group lives as long as any
// item holds its card. The index must be below the size of cardContents.
std::shared_ptr<const CardItemRender::Card> StoreItemOf(const std::shared_ptr<const IStoreView::Group>& group,
                                                        size_t i) {
    return {group, &group->cardContents[i]};
}

}  // namespace

const std::vector<std::string>& StoreView::TemplatePaths() {
    static const std::vector<std::string> paths{kStoreContent, kStoreViewport, kStoreArrow};
    return paths;
}

void StoreView::OnCreate() {
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root() ? Root()->GetComponent<Engine::CanvasGroup>() : nullptr);
    contentTrans = FindPart<Engine::RectTransform>(kStoreContent);
    swipeList = FindPart<VadevFramework::SwipeList>(kStoreViewport);
    bottomArrow = FindPart<Engine::CanvasGroup>(kStoreArrow);
    auto& resources = VadevFramework::ResManager::Instance();
    for (const StorePool& pool : kStorePools) {
        auto prefab = resources.GetAssetRelative<Engine::Prefab>(kABPath, pool.name);
        // A missing prefab stops the creation with its name in the error; the pools added before
        // it stay registered.
        if (!prefab) throw std::runtime_error(std::string("StoreView.OnCreate: the bundle lacks ") + pool.name);
        VadevFramework::GameObjectPoolMgr::Instance().AddPool(pool.name, prefab, pool.maxCount, pool.initCount);
    }
}

Engine::GameObject* StoreView::CreateCard(const std::string& name) {
    Engine::GameObject* card = VadevFramework::GameObjectPoolMgr::Instance().Allocate(name);
    if (!card || !contentTrans) return nullptr;
    card->SetActive(true);
    StorePlaceUnder(card->transform(), contentTrans.Get());
    // ClearCardList picks the pool by this name. A card renamed later would be destroyed there and
    // not recycled.
    card->SetName(name);
    // Keeps the list in the order of the Create calls, wherever a reused card stood before.
    card->transform()->SetAsLastSibling();
    return card;
}

StoreTitleRender* StoreView::CreateStoreTitle() {
    Engine::GameObject* card = CreateCard(kCardStoreTitle);
    if (!card) return nullptr;
    if (Engine::Transform* heading = card->transform()->Find(kStoreTitleHeading))
        if (auto* text = heading->GetComponent<Engine::Text>())
            text->SetText(VadevFramework::TDLanguageTable::Get("AppStore"));
    if (Engine::Transform* button = card->transform()->Find(kStoreTitleButton))
        if (auto* tap = button->GetComponent<Engine::Button>()) {
            tap->onClick.RemoveAllListeners();  // a pooled card keeps the listener of its last use
            // The button belongs to a pooled card, which can outlive this view. The token is
            // tested first because reading m_Presenter goes through "this".
            tap->onClick.AddListener([this, life = m_Life.Watch()] {
                if (!life.expired() && m_Presenter) m_Presenter->MyAppOnClick();
            });
        }
    return StoreRenderOn<StoreTitleRender>(card);
}

// The group must not be null. An item the pool cannot give is skipped without shifting the others:
// if the second of three fails, the first and third still show their own data.
void StoreView::CreateCardG(std::shared_ptr<const Group> group) {
    Engine::GameObject* card = CreateCard(kCardG);
    Engine::Transform* mask = card ? card->transform()->Find(kStoreMask) : nullptr;
    if (!mask) return;
    auto* carousel = StoreRenderOn<VadevFramework::CarouselImage>(mask->gameObject());
    for (size_t i = 0; i < group->cardContents.size(); ++i) {
        Engine::GameObject* item = StoreItem(kCardGItem);
        if (!item) continue;
        carousel->AddChild(dynamic_cast<Engine::RectTransform*>(item->transform()));
        StoreRenderOn<CardTempItemRender>(item)->SetData(StoreItemOf(group, i));
        // Unlike StorePlaceUnder, this resets only rotation and scale and leaves the position as
        // AddChild and the carousel have it.
        item->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        item->transform()->SetLocalScale(glm::vec3(1));
    }
}

// Fills the title and items shared by CardH and CardL and returns the mask for the caller to
// place. "group" and "kept" are the same group, one for reading and one for sharing ownership with
// the items. A non-null result also means that the card is not null.
Engine::RectTransform* StoreView::CreateRow(Engine::GameObject* card, const Group& group,
                                            const std::shared_ptr<const Group>& kept) {
    auto* mask = card ? dynamic_cast<Engine::RectTransform*>(card->transform()->Find(kStoreMask)) : nullptr;
    auto* cardRect = card ? dynamic_cast<Engine::RectTransform*>(card->transform()) : nullptr;
    if (!mask || !cardRect) return nullptr;
    // The first use stores the template's layout and later uses put it back. This comes before the
    // callers change size or offset, so their changes never build on those of an earlier group.
    if (auto* layout = card->GetComponent<StoreRowLayout>())
        layout->Restore(cardRect, mask);
    else
        card->AddComponent<StoreRowLayout>()->Keep(cardRect, mask);
    if (Engine::Transform* title = card->transform()->Find(kStoreGroupTitle))
        if (auto* text = title->GetComponent<Engine::Text>()) text->SetText(group.name);
    for (size_t i = 0; i < group.cardContents.size(); ++i) {
        Engine::GameObject* item = StoreItem(kCardHItem);
        if (!item) continue;
        StorePlaceUnder(item->transform(), mask);
        StoreRenderOn<CardTempItemRender>(item)->SetData(StoreItemOf(kept, i));
    }
    return mask;
}

void StoreView::CreateCardH(std::shared_ptr<const Group> group) {
    Engine::GameObject* card = CreateCard(kCardH);
    Engine::RectTransform* mask = CreateRow(card, *group, group);
    // A named group needs no more work, because CreateRow has left the template's layout in place.
    if (!mask || !StoreBlank(group->name)) return;
    mask->SetAnchoredPosition({mask->anchoredPosition().x, kNamelessMaskY});
    // Without the heading the card shrinks around its mask: a mask 300 high gives a card of 300 +
    // 74 = 374.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(card->transform()))
        rect->SetSizeDelta({kCardWidth, mask->rect().height + kNamelessExtra});
}

void StoreView::CreateCardL(std::shared_ptr<const Group> group) {
    Engine::GameObject* card = CreateCard(kCardL);
    Engine::RectTransform* mask = CreateRow(card, *group, group);
    if (!mask) return;
    // The items were added just now, so the layout is rebuilt first; the height read below would
    // otherwise not count them.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mask);
    const bool nameless = StoreBlank(group->name);
    mask->SetAnchoredPosition({mask->anchoredPosition().x, nameless ? kNamelessMaskY : kNamedMaskY});
    // Unlike CardH, this card is sized in both cases. A mask 500 high gives 500 + 137 = 637 with a
    // name and 500 + 74 = 574 without.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(card->transform()))
        rect->SetSizeDelta({kCardWidth, mask->rect().height + (nameless ? kNamelessExtra : kNamedExtra)});
    // The card has just changed its size, so the content is laid out again at once to make room
    // for it.
    if (contentTrans) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentTrans.Get());
}

void StoreView::CreateCardLaboratory(std::shared_ptr<const Group> group) {
    if (Engine::GameObject* card = CreateCard(kCardLaboratory))
        StoreRenderOn<CardLaboratoryRender>(card)->SetData(std::move(group));
}

void StoreView::CreateCardTopic(std::shared_ptr<const Group> group) {
    if (Engine::GameObject* card = CreateCard(kCardTopic))
        StoreRenderOn<CardTopicItemRender>(card)->SetData(std::move(group));
    // Lays the content out again now that the topic card has its data.
    if (contentTrans) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentTrans.Get());
}

void StoreView::RecycleItems(Engine::Transform* mask, const std::string& pool) {
    if (!mask) return;
    // Runs from the last child to the first, so an item leaving the mask does not move the ones
    // still to be visited.
    for (int i = mask->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* item = mask->GetChild(i)->gameObject();
        // The item gets a null card before going back; one that kept its old card would hold the
        // whole group in memory.
        if (auto* render = item->GetComponent<CardTempItemRender>()) render->SetData(nullptr);
        VadevFramework::GameObjectPoolMgr::Instance().Recycle(pool, item);
    }
}

// Empties the content from the last child up. Items go back before the card that holds them, since
// they belong to other pools and must not travel inside the card.
void StoreView::ClearCardList() {
    if (!contentTrans) return;
    auto& pools = VadevFramework::GameObjectPoolMgr::Instance();
    for (int i = contentTrans->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* card = contentTrans->GetChild(i)->gameObject();
        const std::string name = card->name();
        if (name == kCardStoreTitle) {
            pools.Recycle(name, card);
        } else if (name == kCardG) {
            RecycleItems(card->transform()->Find(kStoreMask), kCardGItem);
            pools.Recycle(name, card);
        } else if (name == kCardH || name == kCardL) {
            RecycleItems(card->transform()->Find(kStoreMask), kCardHItem);
            pools.Recycle(name, card);
        } else if (name == kCardLaboratory || name == kCardTopic) {
            // Both kinds hold a whole group and no pooled items, so only their data is cleared
            // before they go back.
            if (auto* render = card->GetComponent<CardGroupRender>()) render->SetData(nullptr);
            pools.Recycle(name, card);
        } else {
            // A child whose name matches no card pool has nowhere to go back to and is destroyed.
            Engine::Object::Destroy(card);
        }
    }
}

// Shows the arrow while there is content below the page. With a content height of 3000 the arrow
// shows as long as y is under 3000 - 1080 = 1920; content of 1080 or less never shows it. The
// rebuild comes first so that cards added just now count in the height.
void StoreView::CalculateHight() {
    if (!contentTrans) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentTrans.Get());
    const float height = contentTrans->rect().height;
    ShowBottomArrow(height > kPageHeight && contentTrans->anchoredPosition().y < height - kPageHeight);
}

void StoreView::ShowBottomArrow(bool isShow) {
    if (bottomArrow) VadevFramework::CanvasGroupExtends::SetActive(bottomArrow.Get(), isShow);
}

void StoreView::OnShow(VadevFramework::Action callback) {
    AnimViewBase::OnShow(std::move(callback));
    if (!Root()) return;
    Root()->SetLocalPosition(glm::vec3(0));
    Root()->SetAnchoredPosition(glm::vec2(0));
}

// Sets targets only, so the movement starts from the alpha and scale the page has, normally those
// of ResetAnimState. m_ViewSequence is used unchecked and must exist once the base call returns.
void StoreView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 1, kStoreAnimSeconds);
    // The ease applies to the fade alone; the scale joined to it keeps its default.
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kStoreAnimSeconds));
}

void StoreView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 0, kStoreAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kStoreHiddenScale, kStoreAnimSeconds));
}

// The same values ShowHideAnim ends on, alpha 0 and scale 1.5, so the next entry starts where a
// finished hide stopped.
void StoreView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kStoreHiddenScale));
}

}  // namespace Nimbo
