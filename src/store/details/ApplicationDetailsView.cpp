/*
 * Builds the details page from its prefab parts once, then redraws it as the presenter pushes
 * texts, pictures, strip items and tags into it. Creation looks up the elements, makes two item
 * pools from the bundle's templates and hooks the controls, whose taps and player events go back
 * to the presenter. Pictures arrive later through the texture queue, so the page remembers the URL
 * last requested for each large picture and compares it when a texture comes in. Strip items and
 * tags are taken from the pools while a record is drawn and handed back by the reset. The height
 * calculation belongs after the description texts and tags are in place, since it measures the
 * laid-out block.
 */
#include "store/details/ApplicationDetailsView.h"

#include <stdexcept>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/Transform.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/textures/HttpTextureLoader.h"
#include "framework/textures/TextureLoader.h"

namespace Nimbo {
namespace {

constexpr const char* kDetailsViewport = "PnlMain/Mask";
constexpr const char* kDetailsContent = "PnlMain/Mask/DetailsItem";
// The template names serve twice: as asset names inside the bundle and as the names their pools
// are created under.
constexpr const char* kDetailsImgTemplate = "Img";
constexpr const char* kDetailsTagTemplate = "Tag";
// Most items kept by each pool, and items made up front.
constexpr int kDetailsPoolKept = 3;
constexpr int kDetailsPoolUpFront = 1;
// The scrolled content above the description block.
constexpr float kDetailsAboveDescription = 1770;

// The fixed titles and their language-table keys.
constexpr std::pair<const char*, const char*> kDetailsTitles[] = {
    {"Information/Property/Title", "details"},
    {"Description/Title", "description"},
    {"Description/UpdateDescTitle", "newContent"},
    {"Information/Property/Platform/Title", "SupportPlatform"},
    {"Information/Property/Device/Title", "SupportDevice"},
    {"Information/Property/Version/Title", "CurrentVersion"},
    {"Information/Property/UpdateDate/Title", "UpdateDate"},
};

// Paths elsewhere are written relative to the scrolled content, so "FloatWind/NameText" becomes
// "PnlMain/Mask/DetailsItem/FloatWind/NameText".
std::string DetailsPath(const std::string& path) { return std::string(kDetailsContent) + "/" + path; }

}  // namespace

// The lookup has to come first, because the check below reads its results and the later steps
// write to the elements it found.
void ApplicationDetailsView::OnCreate() {
    FindElements();
    auto& resources = VadevFramework::ResManager::Instance();
    auto imgTemplate = resources.GetAssetRelative<Engine::Prefab>(kABPath, kDetailsImgTemplate);
    auto tagTemplate = resources.GetAssetRelative<Engine::Prefab>(kABPath, kDetailsTagTemplate);
    // Only these parts are mandatory: without the templates no item can be made, and the image
    // list and tag block are the parents the items are placed under. The other elements may be
    // absent, as the methods test them before use.
    if (!imgTemplate || !tagTemplate || !m_Content || !m_ImageList || !m_Tags)
        throw std::runtime_error("ApplicationDetailsView.OnCreate: the bundle lacks the page, \"Img\" or \"Tag\"");
    auto& pools = VadevFramework::GameObjectPoolMgr::Instance();
    m_ImgPool = pools.CreatePool(kDetailsImgTemplate, imgTemplate, kDetailsPoolKept, kDetailsPoolUpFront, nullptr);
    m_TagPool = pools.CreatePool(kDetailsTagTemplate, tagTemplate, kDetailsPoolKept, kDetailsPoolUpFront, nullptr);
    SetTitles();
    BindControls();
    // The starting state matches a stopped, audible player: the button offers "play", the mute
    // label reads "nomute" and the video panel is hidden.
    SetPlaySprite("play");
    SetMuteSprite("nomute");
    ShowVideoPanel(false);
}

// Fills the element references by path. A renamed node in the prefab therefore shows up here as an
// empty reference, which the setters pass over silently, unless OnCreate insists on it.
void ApplicationDetailsView::FindElements() {
    using Engine::RectTransform;
    using Engine::Text;
    m_Content = FindPart<RectTransform>(kDetailsContent);
    m_SwipeList = FindPart<VadevFramework::SwipeList>(kDetailsViewport);
    auto text = [this](const std::string& path) { return FindPart<Text>(DetailsPath(path)); };
    m_BigIcon = FindPart<Engine::RawImage>(DetailsPath("Banner/Big"));
    m_GameInfo = FindPart<RectTransform>(DetailsPath("Banner/GameInfo"));
    m_NumText = text("Banner/GameInfo/NumText");
    m_ModeText = text("Banner/GameInfo/ModeText");
    m_NetText = text("Banner/GameInfo/NetText");
    m_NameText = text("FloatWind/NameText");
    m_DevName = text("FloatWind/DevName");
    m_SizeText = text("FloatWind/SizeText");
    m_DateText = text("FloatWind/DateText");
    m_BuyBtn = FindPart<VadevFramework::UIOnHoverTap>(DetailsPath("FloatWind/BuyBtn"));
    m_BuySlider = FindPart<Engine::Slider>(DetailsPath("FloatWind/BuyBtn/Slider"));
    m_BuyText = text("FloatWind/BuyBtn/Text");
    // The still picture is held twice from the same node: the RawImage takes the texture, the
    // CanvasGroup shows or hides it, so hiding the picture leaves its texture in place.
    m_IntroduceImg = FindPart<Engine::RawImage>(DetailsPath("Preview/IntroduceImg"));
    m_IntroduceGroup = FindPart<Engine::CanvasGroup>(DetailsPath("Preview/IntroduceImg"));
    m_ImageList = FindPart<Engine::Transform>(DetailsPath("Preview/ImageList"));
    m_Player = FindPart<Engine::MediaPlayer>(DetailsPath("Preview/Player"));
    m_VideoPanel = FindPart<Engine::CanvasGroup>(DetailsPath("Preview/VideoPanel"));
    m_PlayBtn = FindPart<VadevFramework::UIOnHoverTap>(DetailsPath("Preview/VideoPanel/Mask/PlayBtn"));
    m_PlayBtnText = text("Preview/VideoPanel/Mask/PlayBtn/Text");
    m_MuteBtn = FindPart<VadevFramework::UIOnHoverTap>(DetailsPath("Preview/VideoPanel/Mask/MuteBtn"));
    m_MuteBtnText = text("Preview/VideoPanel/Mask/MuteBtn/Text");
    m_VideoSlider = FindPart<Engine::Slider>(DetailsPath("Preview/VideoPanel/Mask/Slider"));
    m_TimeText = text("Preview/VideoPanel/Mask/TimeText");
    m_Property = FindPart<RectTransform>(DetailsPath("Information/Property"));
    m_Platform = text("Information/Property/Platform/Text");
    m_Device = text("Information/Property/Device/Text");
    m_Version = text("Information/Property/Version/Text");
    m_UpdateDate = text("Information/Property/UpdateDate/Text");
    m_Description = FindPart<RectTransform>(DetailsPath("Description"));
    m_Desc = text("Description/Desc");
    m_UpdateDescTitle = FindPart<Engine::CanvasGroup>(DetailsPath("Description/UpdateDescTitle"));
    m_UpdateDesc = text("Description/UpdateDesc");
    m_Tags = FindPart<Engine::Transform>(DetailsPath("Description/Tags"));
}

// The titles are written once at creation and not kept as fields, so their wording is that of the
// language table at that moment.
void ApplicationDetailsView::SetTitles() {
    for (auto [path, key] : kDetailsTitles)
        SetText(FindPart<Engine::Text>(DetailsPath(path)), VadevFramework::TDLanguageTable::Get(key));
}

void ApplicationDetailsView::BindControls() {
    // Tests the life token before touching the view, so a callback that outlives the page gets
    // null instead of reading a dead m_Presenter. The presenter is looked up at each call rather
    // than captured, so a callback uses whichever one the view holds by then.
    auto presenter = [this, life = LifeToken()]() -> IApplicationDetailsPresenter* {
        return life.expired() ? nullptr : m_Presenter.get();
    };
    if (m_BuyBtn)
        m_BuyBtn->SetTapEvent([presenter] {
            if (auto* p = presenter()) p->BuyEvent();
        });
    if (m_PlayBtn)
        m_PlayBtn->SetTapEvent([this, presenter] {
            // The test of p comes first on purpose: it is null once the view is gone, and only
            // then does the short circuit keep m_Player from being read. The request is the
            // opposite of the player's present state, so one button both plays and pauses.
            if (auto* p = presenter(); p && m_Player) p->VideoPlay(!m_Player->IsPlaying());
        });
    if (m_MuteBtn)
        m_MuteBtn->SetTapEvent([this, presenter] {
            if (auto* p = presenter(); p && m_Player) p->VideoMute(!m_Player->IsMuted());
        });
    // Moving the slider seeks by fraction: 0.25 of a 60000 ms video seeks to 15000 ms.
    // SetVideoProgress writes the slider without notifying, otherwise each progress refresh would
    // come back here as a seek.
    if (m_VideoSlider)
        m_VideoSlider->onValueChanged.AddListener([this, life = LifeToken()](float value) {
            if (!life.expired() && m_Player) m_Player->Seek(m_Player->DurationMs() * value);
        });
    if (m_Player)
        m_Player->AddListener([presenter](Engine::MediaPlayer* player, Engine::MediaPlayerEventType type,
                                          Engine::MediaPlayerErrorCode code) {
            if (auto* p = presenter()) p->OnVideoEvent(player, type, code);
        });
}

// The listener added in BindControls holds a pointer to this view, so the player is cleared of its
// listeners when the page goes.
void ApplicationDetailsView::OnDestroy() {
    if (m_Player) m_Player->RemoveAllListeners();
}

// ---- Texts and pictures

void ApplicationDetailsView::SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Gives an empty string both for a missing element and for an element without text; the two cases
// can't be told apart by the caller. The path is relative to the scrolled content.
std::string ApplicationDetailsView::TextAt(const std::string& path) {
    const Engine::Ref<Engine::Text> text = FindPart<Engine::Text>(DetailsPath(path));
    return text ? text->text() : std::string();
}

// Loads a picture for one of the two large images, the banner icon or the still preview, and drops
// answers that were overtaken by a later request.
void ApplicationDetailsView::LoadPicture(const Engine::Ref<Engine::RawImage>& image, const std::string& url) {
    if (!image) return;
    // The old texture goes at once, so the previous picture is not seen under the new item while
    // the load is queued.
    image->SetTexture(nullptr);
    if (url.empty()) return;
    // Picks the field that records the latest request. Anything other than the big icon is booked
    // under the preview's URL, so a third image would need a field of its own.
    std::string* shown = image == m_BigIcon ? &m_BigIconUrl : &m_IntroduceUrl;
    *shown = url;
    VadevFramework::TextureLoader::LoadByQueue(
        url, std::make_shared<VadevFramework::HttpTextureLoader>(),
        [image, shown, url, life = LifeToken()](std::shared_ptr<Engine::Texture2D> texture) {
            // The life token must be tested first, because shown points into the view. With A
            // requested and then B, a late A finds "B" recorded and is dropped, so the order of
            // arrival does not matter.
            if (life.expired() || !texture || !image || *shown != url) return;
            image->SetTexture(std::move(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void ApplicationDetailsView::SetIntroduceImg(const std::string& pictureUrl) {
    // Choosing the item already on display keeps its texture instead of blanking and reloading it.
    // If its texture has not arrived, the picture is requested again.
    if (pictureUrl == m_IntroduceUrl && m_IntroduceImg && m_IntroduceImg->texture()) return;
    LoadPicture(m_IntroduceImg, pictureUrl);
}

void ApplicationDetailsView::SetBigIcon(const std::string& pictureUrl) { LoadPicture(m_BigIcon, pictureUrl); }

// Showing and hiding work through alpha alone, here and for the video panel; the object stays
// active, and IntroduceImgShown reads the state back from the alpha.
void ApplicationDetailsView::ShowIntroduceImg(bool show) {
    if (m_IntroduceGroup) m_IntroduceGroup->SetAlpha(show ? 1 : 0);
}

bool ApplicationDetailsView::IntroduceImgShown() const { return m_IntroduceGroup && m_IntroduceGroup->alpha() > 0; }

void ApplicationDetailsView::ShowVideoPanel(bool show) {
    if (m_VideoPanel) m_VideoPanel->SetAlpha(show ? 1 : 0);
}

bool ApplicationDetailsView::VideoPanelShown() const { return m_VideoPanel && m_VideoPanel->alpha() > 0; }

void ApplicationDetailsView::SetNameText(const std::string& name) { SetText(m_NameText, name); }

void ApplicationDetailsView::SetBuyBtn(const std::string& text) { SetText(m_BuyText, text); }

void ApplicationDetailsView::SetActiveBuyBtn(bool active) {
    if (m_BuyBtn) m_BuyBtn->SetInteractable(active);
}

// Acts like a real tap: nothing happens while the button is disabled through SetActiveBuyBtn or
// has no tap event.
void ApplicationDetailsView::TapBuy() {
    if (m_BuyBtn && m_BuyBtn->IsInteractable() && m_BuyBtn->m_TapEvent) m_BuyBtn->m_TapEvent();
}

void ApplicationDetailsView::SetProgress(float progress) {
    if (m_BuySlider) m_BuySlider->SetValueWithoutNotify(progress);
}

// Forces the layout now instead of at the next layout pass, so sizes read right afterwards already
// reflect the new texts.
void ApplicationDetailsView::Relayout(Engine::RectTransform* block) {
    if (block) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(block);
}

// A blank mode, player count or network value leaves the banner label as it stands, while the
// remaining facts are written even when blank. Each of the two blocks is rebuilt after its own
// texts are set, since their lengths decide the layout.
void ApplicationDetailsView::SetPropertyText(const DetailsProperties& properties) {
    if (!AppDetailsText::IsBlank(properties.mode)) SetText(m_ModeText, properties.mode);
    if (!AppDetailsText::IsBlank(properties.players)) SetText(m_NumText, properties.players);
    if (!AppDetailsText::IsBlank(properties.network)) SetText(m_NetText, properties.network);
    Relayout(m_GameInfo.Get());
    SetText(m_DevName, properties.developer);
    SetText(m_SizeText, properties.size);
    SetText(m_DateText, properties.release);
    SetText(m_Version, properties.version);
    SetText(m_Platform, properties.platforms);
    SetText(m_Device, properties.devices);
    SetText(m_UpdateDate, properties.update);
    Relayout(m_Property.Get());
}

void ApplicationDetailsView::SetDescription(const std::string& text) { SetText(m_Desc, text); }

void ApplicationDetailsView::SetUpdateDescription(const std::string& text) {
    SetText(m_UpdateDesc, text);
    // The title is tied to the notes: blank notes give it alpha 0, any other text alpha 1.
    if (m_UpdateDescTitle) m_UpdateDescTitle->SetAlpha(AppDetailsText::IsBlank(text) ? 0 : 1);
    Relayout(m_Description.Get());
}

// Sizes the scrolled content to fit the description block and returns it to the top. Call it after
// the description, notes and tags are set, as all of them sit inside the measured block.
void ApplicationDetailsView::CalculatedHeight() {
    if (!m_Content || !m_Description) return;
    Relayout(m_Description.Get());
    // The part above the description has a fixed height, so a block 600 high gives 600 + 1770 =
    // 2370. The rebuild just before is what makes sizeDelta current.
    const float height = m_Description->sizeDelta().y + kDetailsAboveDescription;
    m_Content->SetSizeDelta({m_Content->sizeDelta().x, height});
    m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, 0});
    // The swipe list gets the same height as the content, so the two agree on how long the page
    // is.
    if (m_SwipeList) m_SwipeList->SetHeight(height);
}

// ---- The strip and the tags

Engine::GameObject* ApplicationDetailsView::Take(VadevFramework::GameObjectPool& pool, Engine::Transform* parent) {
    Engine::GameObject* item = pool.Allocate();
    if (!item) return nullptr;
    // Recycled items were switched off by ResetView and have to be switched on again. The
    // position, rotation and scale are then reset, so nothing of an earlier placement carries
    // over.
    item->SetActive(true);
    Engine::Transform* place = item->transform();
    place->SetParent(parent, false);
    place->SetLocalPosition(glm::vec3(0));
    place->SetLocalRotation(glm::quat(1, 0, 0, 0));
    place->SetLocalScale(glm::vec3(1));
    return item;
}

void ApplicationDetailsView::AddPreviewItem(const PreviewItem& item) {
    Engine::GameObject* made = m_ImgPool ? Take(*m_ImgPool, m_ImageList.Get()) : nullptr;
    PreviewImgNode* node = made ? made->GetComponent<PreviewImgNode>() : nullptr;
    if (!node) return;
    node->SetData(item);
    // ResetView finds the items to recycle through this list, so an item shown but not listed
    // would never be given back.
    m_Items.emplace_back(node);
}

void ApplicationDetailsView::AddTag(const std::string& text) {
    Engine::GameObject* tag = m_TagPool ? Take(*m_TagPool, m_Tags.Get()) : nullptr;
    if (!tag) return;
    if (Engine::Transform* label = tag->transform()->Find("Text"))
        if (auto* labelText = label->GetComponent<Engine::Text>()) labelText->SetText(text);
    // The tag is listed even if its template has no "Text" child, because it still has to be
    // recycled; Tags() reports such a tag as an empty string, keeping one entry per tag.
    m_TagItems.emplace_back(tag);
}

std::vector<std::string> ApplicationDetailsView::Tags() const {
    std::vector<std::string> tags;
    for (const auto& tag : m_TagItems) {
        Engine::Transform* label = tag ? tag->transform()->Find("Text") : nullptr;
        const auto* labelText = label ? label->GetComponent<Engine::Text>() : nullptr;
        tags.push_back(labelText ? labelText->text() : std::string());
    }
    return tags;
}

// Prepares the page for another record: recycles the strip and tags, drops both large pictures,
// scrolls to the top and stops the player.
void ApplicationDetailsView::ResetView() {
    SetNameText("");
    SetBuyBtn("");
    SetProgress(0);
    if (m_Content) m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, 0});
    // Forgetting the URLs makes pictures still in the queue fail the comparison in LoadPicture, so
    // a late one cannot appear on the emptied page.
    m_IntroduceUrl.clear();
    m_BigIconUrl.clear();
    if (m_IntroduceImg) m_IntroduceImg->SetTexture(nullptr);
    if (m_BigIcon) m_BigIcon->SetTexture(nullptr);
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it)
        if (PreviewImgNode* node = it->Get()) {
            node->ResetSprite();
            node->gameObject()->SetActive(false);
            if (m_ImgPool) m_ImgPool->Recycle(node->gameObject());
        }
    // Once recycled, the nodes belong to the pool; keeping them listed would recycle them a second
    // time at the next reset.
    m_Items.clear();
    for (const auto& tag : m_TagItems) {
        Engine::GameObject* item = tag.Get();
        if (!item) continue;
        if (Engine::Transform* label = item->transform()->Find("Text"))
            if (auto* labelText = label->GetComponent<Engine::Text>()) labelText->SetText("");
        item->SetActive(false);
        if (m_TagPool) m_TagPool->Recycle(item);
    }
    m_TagItems.clear();
    if (m_Player) m_Player->Stop();
    ShowVideoPanel(false);
    // The still picture is the resting state of the preview, so it is made visible again after a
    // video may have hidden it.
    ShowIntroduceImg(true);
}

// ---- Video panel and swiping

void ApplicationDetailsView::SetVideoProgress(float progress) {
    if (m_VideoSlider) m_VideoSlider->SetValueWithoutNotify(progress);
}

void ApplicationDetailsView::SetVideoTimeText(const std::string& text) { SetText(m_TimeText, text); }

// The sprite's name is written as the text of the button's label; SetMuteSprite does the same for
// the mute button.
void ApplicationDetailsView::SetPlaySprite(const std::string& sprite) { SetText(m_PlayBtnText, sprite); }

void ApplicationDetailsView::SetMuteSprite(const std::string& sprite) { SetText(m_MuteBtnText, sprite); }

void ApplicationDetailsView::SetSwipeActive(bool active) {
    if (!m_SwipeList) return;
    if (active)
        m_SwipeList->Enable();
    else
        m_SwipeList->Disable();
}

// Switching off and on again makes the list attach anew; switching on alone would not first
// release the hooks of the earlier pointer mode.
void ApplicationDetailsView::RehookSwipe() {
    if (!m_SwipeList) return;
    m_SwipeList->Active(false);
    m_SwipeList->Active(true);
}

}  // namespace Nimbo
