/*
 * Fills a scrolling page with items from prefab pools and later hands them back. OnCreate finds
 * the page's parts and registers the pools; the Add calls take items, append them under the
 * content and lay it out at once; Reset returns them by name and blanks the header. CalculateHight
 * has to follow the last Add of a build, because it sizes the moving list from the finished
 * content. Pictures arrive later through a callback, and a counter raised by Reset keeps late ones
 * off items that may have been reused.
 */
#include "store/pages/SpecialTopicView.h"

#include <stdexcept>

#include "engine/assets/Prefab.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/textures/HttpTextureLoader.h"
#include "framework/textures/TextureLoader.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr float kTopicAnimSeconds = 0.3f;
// A hidden page rests at 1.5 times its size, so entering shrinks it to 1 and leaving grows it
// again.
constexpr float kTopicHiddenScale = 1.5f;
constexpr const char* kAppCard = "AppCard";
constexpr const char* kAppGrid = "AppGrid";
constexpr const char* kSecondaryLabel = "SecondaryLabel";
constexpr const char* kImageCard = "ImageCard";

// The name does three jobs: it is the prefab's name in the bundle, the pool's key, and the name
// Take gives each item so that Reset can tell which pool it belongs to.
struct TopicPool {
    const char* name;
    int maxCount;
};
constexpr TopicPool kTopicPools[] = {{kAppCard, 10}, {kAppGrid, 3}, {kSecondaryLabel, 3}, {kImageCard, 3}};

// Gives null when either the path or the component is absent; TopicSetText ignores null, so a
// prefab without that part just shows no text there.
Engine::Text* TopicText(Engine::GameObject* item, const char* path) {
    Engine::Transform* child = item->transform()->Find(path);
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

Engine::RawImage* TopicPicture(Engine::GameObject* item, const char* path) {
    Engine::Transform* child = item->transform()->Find(path);
    return child ? child->GetComponent<Engine::RawImage>() : nullptr;
}

void TopicSetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The paths must match the prefab's hierarchy letter for letter, "MianTitle" included.
void SpecialTopicView::OnCreate() {
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root() ? Root()->GetComponent<Engine::CanvasGroup>() : nullptr);
    m_List = FindPart<Engine::RectTransform>("PnlMain/Mask/List");
    m_SwipeList = FindPart<VadevFramework::SwipeList>("PnlMain/Mask/List");
    m_Content = FindPart<Engine::RectTransform>("PnlMain/Mask/List/Content");
    m_Title = FindPart<Engine::Text>("PnlMain/Mask/List/MianTitle");
    m_SubTitle = FindPart<Engine::Text>("PnlMain/Mask/List/SubTitle");
    m_Banner = FindPart<Engine::RawImage>("PnlMain/Mask/List/Banner/Big");
    m_Arrow = FindPart<Engine::CanvasGroup>("PnlMain/Mask/Bottom/Arrow");
    auto& resources = VadevFramework::ResManager::Instance();
    for (const TopicPool& pool : kTopicPools) {
        auto prefab = resources.GetAssetRelative<Engine::Prefab>(kABPath, pool.name);
        // A bundle without one of the prefabs ends creation here, with the prefab's name in the
        // message.
        if (!prefab) throw std::runtime_error(std::string("SpecialTopicView.OnCreate: the bundle lacks ") + pool.name);
        VadevFramework::GameObjectPoolMgr::Instance().AddPool(pool.name, prefab, pool.maxCount, 1);
    }
}

// Puts a pooled item at the end of the parent in a neutral pose, since it may still carry the pose
// of its last use. On null the Add methods add nothing.
Engine::GameObject* SpecialTopicView::Take(const std::string& pool, Engine::Transform* parent) {
    Engine::GameObject* item = VadevFramework::GameObjectPoolMgr::Instance().Allocate(pool);
    if (!item || !parent) return nullptr;
    item->SetActive(true);
    item->transform()->SetParent(parent, false);
    item->transform()->SetLocalScale(glm::vec3(1));
    item->transform()->SetLocalPosition(glm::vec3(0));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    item->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Reset recycles by this name; an item renamed afterwards would be skipped there and stay on
    // the page.
    item->SetName(pool);
    // Going last makes the order of the Add calls the order on the page, even for an item that was
    // already under this parent.
    item->transform()->SetAsLastSibling();
    return item;
}

// A url that is empty or only blanks starts no load and leaves the image's present texture alone.
void SpecialTopicView::LoadPicture(const std::string& url, Engine::Ref<Engine::RawImage> image) {
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) return;
    VadevFramework::TextureLoader::LoadByTask(
        url, std::make_shared<VadevFramework::HttpTextureLoader>(),
        [image, resets = m_Resets, this,
         life = Engine::Ref<Engine::RectTransform>(m_List)](std::shared_ptr<Engine::Texture2D> texture) {
            // The list stands in for the view's lifetime and is tested first, because m_Resets is
            // read through this. A load begun at count 4 is dropped once Reset has made it 5, even
            // though the pooled image still exists and may show another card.
            if (life && resets == m_Resets && image && texture) image->SetTexture(std::move(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void SpecialTopicView::SetTitle(const std::string& title) { TopicSetText(m_Title.Get(), title); }

void SpecialTopicView::SetSubTitle(const std::string& title) { TopicSetText(m_SubTitle.Get(), title); }

void SpecialTopicView::SetPostImage(const std::string& url) { LoadPicture(url, m_Banner); }

void SpecialTopicView::AddSecondaryLabel(const std::string& title, const std::string& des) {
    Engine::GameObject* label = Take(kSecondaryLabel, m_Content.Get());
    if (!label) return;
    TopicSetText(TopicText(label, "SubTitle"), title);
    TopicSetText(TopicText(label, "Description"), des);
    // The label is laid out before the content, so that the content stacks it at the height its
    // new texts need.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(label->transform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
}

void SpecialTopicView::AddImageCard(const std::string& title, const std::string& imageUrl) {
    Engine::GameObject* card = Take(kImageCard, m_Content.Get());
    if (!card) return;
    TopicSetText(TopicText(card, "Mask/Bottom/SubTitle"), title);
    LoadPicture(imageUrl, Engine::Ref<Engine::RawImage>(TopicPicture(card, "Mask/RawImage")));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
}

// The presenter hands the returned transform back to AddAppCard for each card of the run; for a
// null grid that call adds no card.
Engine::Transform* SpecialTopicView::AddAppGrid() {
    Engine::GameObject* grid = Take(kAppGrid, m_Content.Get());
    return grid ? grid->transform() : nullptr;
}

void SpecialTopicView::AddAppCard(Engine::Transform* grid, std::shared_ptr<const Card> item) {
    Engine::GameObject* card = Take(kAppCard, grid);
    if (!card) return;
    auto* render = card->GetComponent<TopicAppCardRender>();
    // A recycled card keeps its render component, so one is added only on the card's first use.
    if (!render) render = card->AddComponent<TopicAppCardRender>();
    render->SetData(std::move(item));
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(grid))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
}

// Clears the card's data before the pool can hand it out again. The layout is not touched, so a
// page that stays up needs CalculateHight afterwards.
void SpecialTopicView::RecycleAppCard(TopicAppCardRender* card) {
    if (!card) return;
    card->SetData(nullptr);
    VadevFramework::GameObjectPoolMgr::Instance().Recycle(kAppCard, card->gameObject());
}

void SpecialTopicView::Reset() {
    // Raised before anything is cleared, which turns away every picture load started so far.
    ++m_Resets;
    // Back to the top of the page; x keeps its value.
    if (m_List) m_List->SetAnchoredPosition({m_List->anchoredPosition().x, 0});
    SetTitle("");
    SetSubTitle("");
    if (m_Banner) m_Banner->SetTexture(nullptr);
    if (!m_Content) return;
    auto& pools = VadevFramework::GameObjectPoolMgr::Instance();
    // Runs from the last child to the first, so that an item leaving the content does not shift
    // the ones still to be visited.
    for (int i = m_Content->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* item = m_Content->GetChild(i)->gameObject();
        const std::string name = item->name();
        if (name == kSecondaryLabel) {
            TopicSetText(TopicText(item, "SubTitle"), "");
            TopicSetText(TopicText(item, "Description"), "");
        } else if (name == kImageCard) {
            TopicSetText(TopicText(item, "Mask/Bottom/SubTitle"), "");
            if (Engine::RawImage* picture = TopicPicture(item, "Mask/RawImage")) picture->SetTexture(nullptr);
        } else if (name == kAppGrid) {
            // The cards go back to their own pool before the grid does; otherwise the next topic
            // to take this grid would find old cards in it.
            for (int j = item->transform()->childCount() - 1; j >= 0; --j)
                RecycleAppCard(item->transform()->GetChild(j)->GetComponent<TopicAppCardRender>());
        } else {
            // Children whose name is not one of the pool names did not come from Take and stay
            // where they are.
            continue;
        }
        pools.Recycle(name, item);
    }
}

// With content 1000 high the list becomes 1950, and the arrow shows while the list's y is below
// 870 (1950 - 1080). With content 100 high the list is 1050, which fits one page, so no arrow
// shows at any position.
void SpecialTopicView::CalculateHight() {
    if (!m_Content || !m_List) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
    const float height = m_Content->rect().height + kHeaderHeight;
    m_List->SetSizeDelta({m_List->sizeDelta().x, height});
    ShowBottomArrow(height > kPageHeight && m_List->anchoredPosition().y < height - kPageHeight);
}

void SpecialTopicView::ShowBottomArrow(bool isShow) {
    if (m_Arrow) VadevFramework::CanvasGroupExtends::SetActive(m_Arrow.Get(), isShow);
}

// Join runs the scaling alongside the fade, so both are over in 0.3 seconds rather than 0.6.
void SpecialTopicView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 1, kTopicAnimSeconds);
    // The ease applies to the fade alone: halfway through, the alpha is only about 0.03 (0.5 to
    // the fifth power), and most of the page appears near the end.
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kTopicAnimSeconds));
}

void SpecialTopicView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 0, kTopicAnimSeconds);
    // The mirror of entering: most of the fade happens at the start, with about 0.03 of the alpha
    // left at half time.
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kTopicHiddenScale, kTopicAnimSeconds));
}

// Sets the values the enter animation starts from; without them a page already at alpha 1 and
// scale 1 would show no movement.
void SpecialTopicView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kTopicHiddenScale));
}

}  // namespace Nimbo
