/*
 * Binds a card to an item template and shows its texts, pictures and rating. Awake wires the tap
 * and has the subclass find its parts, so it must run before a card is set; SetData stores the
 * card and Refresh redraws the item from it. Each Refresh raises m_Binding, and the callback made
 * by LoadPicture compares it with the number it captured, which is how late pictures are told
 * apart. Subclasses shape the result through the text limits and the virtual picture and rating
 * steps.
 */
#include "shell/cards/CardItemRender.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Utf32.h"
#include "framework/textures/TextureLoader.h"
#include "shell/cards/CardOpening.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {
namespace {

constexpr const char* kCardCut = "···";
constexpr const char* kNotInstalledToast = "您还没有安装移动云VR，请到应用库安装";
constexpr int kStarCount = 5;

// The rating from which each star is half and wholly filled.
constexpr std::array<std::pair<float, float>, kStarCount> kStarSteps{
    {{0.0f, 1.5f}, {2.5f, 3.5f}, {4.5f, 5.5f}, {6.5f, 7.5f}, {8.5f, 9.5f}}};

bool CardBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

std::string CardItemRender::FormatText(const std::string& text, int limit) {
    // Length is counted in code points, not bytes, so a multi-byte character is not split. With a
    // limit of 3, "abc" stays whole and "abcd" becomes "abc···"; a negative limit such as kWhole
    // turns cutting off.
    if (limit < 0 || Engine::CodePointCount(text) <= limit) return text;
    return Engine::ToUtf8(Engine::ToUtf32(text).substr(0, static_cast<size_t>(limit))) + kCardCut;
}

float CardItemRender::ParseRate(const std::string& rate) {
    const size_t begin = rate.find_first_not_of(" \t");
    if (begin == std::string::npos) return 0;
    const size_t end = rate.find_last_not_of(" \t") + 1;
    float value = 0;
    const auto [stop, error] = std::from_chars(rate.data() + begin, rate.data() + end, value);
    // The whole trimmed text must be a number: " 8.5 " gives 8.5, while "8.5/10" stops at the
    // slash and gives 0. The finite check is needed because from_chars also accepts "inf" and
    // "nan".
    if (error != std::errc() || stop != rate.data() + end || !std::isfinite(value)) return 0;
    return value;
}

void CardItemRender::Awake() {
    m_UIOnHoverTap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    // The Ref captured beside this is tested before any member is touched, since the tap may come
    // after the render is destroyed. The hover and picture callbacks follow the same pattern.
    if (m_UIOnHoverTap)
        m_UIOnHoverTap->SetTapEvent([this, life = Engine::Ref<CardItemRender>(this)] {
            if (life) OnSimpleTap();
        });
    m_butTrigger = Engine::Ref<VadevFramework::UIOnHoverEvent>(GetComponent<VadevFramework::UIOnHoverEvent>());
    FindParts();
    // Has to happen before the first binding, because SetRatingText overwrites the label and a
    // later read would take the old number as part of the unit.
    if (ratingText) m_RatingUnit = ratingText->text();
}

void CardItemRender::SetData(std::shared_ptr<const Card> card) {
    cardInfo = std::move(card);
    Refresh();
}

void CardItemRender::Refresh() {
    // Raised first, and for a null card too, so that a picture still loading for the previous card
    // cannot land on the cleared item.
    ++m_Binding;
    ClearPictures();
    if (!cardInfo) {
        if (m_butTrigger) m_butTrigger->SetAction({}, {});
        for (Engine::Text* text : {ratingText.Get(), nameText.Get(), descriptionText.Get(), timeText.Get()})
            if (text) text->SetText("");
        return;
    }
    if (m_butTrigger)
        m_butTrigger->SetAction(
            [this, life = Engine::Ref<CardItemRender>(this)] {
                if (life) OnPointerEnter();
            },
            [this, life = Engine::Ref<CardItemRender>(this)] {
                if (life) OnPointerExit();
            });
    // A blank URL leaves the poster cleared. The callback uses bgImage without a test because
    // LoadPicture makes it just before calling.
    if (!CardBlank(cardInfo->postImage))
        LoadPicture(cardInfo->postImage, m_PosterLoader,
                    [this](std::shared_ptr<Engine::Texture2D> texture) { bgImage->SetTexture(std::move(texture)); });
    LoadExtraPictures();
    if (nameText) nameText->SetText(FormatText(cardInfo->title, TitleLimit()));
    if (descriptionText) descriptionText->SetText(FormatText(cardInfo->subTitle, SubTitleLimit()));
    const float r = ParseRate(cardInfo->rate);
    if (ratingText) SetRatingText(r);
    if (ratingImage) SetRating(r);
}

void CardItemRender::ClearPictures() {
    if (bgImage) bgImage->SetTexture(nullptr);
}

void CardItemRender::LoadPicture(const std::string& url,
                                 const std::shared_ptr<VadevFramework::HttpTextureLoader>& loader,
                                 std::function<void(std::shared_ptr<Engine::Texture2D>)> apply) {
    // The binding number is copied at the time of the request: a picture asked for in binding 4
    // that arrives in binding 5 is dropped. A null texture is dropped as well, so apply can count
    // on having a picture.
    auto deliver = [this, life = Engine::Ref<CardItemRender>(this), binding = m_Binding,
                    apply = std::move(apply)](std::shared_ptr<Engine::Texture2D> texture) {
        if (!life || binding != m_Binding || !bgImage || !texture) return;
        apply(std::move(texture));
    };
    VadevFramework::TextureLoader::LoadByTask(url, loader, std::move(deliver), VadevFramework::CacheLevel::Cache_0);
}

void CardItemRender::SetRatingText(float r) {
    if (!(r > 0)) {
        ratingText->SetText("");
        return;
    }
    std::array<char, 32> digits{};
    // Without a format, to_chars writes the shortest text that reads back as the same float, so
    // 8.5 gives "8.5" and 9 gives "9"; 32 characters hold any float in that form.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), r).ptr;
    ratingText->SetText(std::string(digits.data(), end) + m_RatingUnit);
}

void CardItemRender::SetRating(float r) {
    if (stars.size() < kStarCount) return;
    // Empties the whole list, so images beyond the fifth stay empty after the loop below.
    for (const auto& star : stars)
        if (star) star->SetFillAmount(0);
    for (int i = 0; i < kStarCount; ++i) {
        // A rating of 7 fills the first three stars (7 is above 1.5, 3.5 and 5.5), half fills the
        // fourth (from 6.5 but below 7.5) and leaves the fifth empty.
        const auto [half, full] = kStarSteps[static_cast<size_t>(i)];
        if (stars[static_cast<size_t>(i)])
            stars[static_cast<size_t>(i)]->SetFillAmount(r >= full ? 1.0f : r >= half ? 0.5f : 0.0f);
    }
}

std::vector<Engine::Ref<Engine::Image>> CardItemRender::ImagesUnder(const std::string& path) const {
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::Transform* node = transform()->Find(path);
    if (!node) return images;
    // The images keep their sibling order, by which SetRating pairs each star with its entry in
    // kStarSteps. A child without an Image is skipped and takes no place in the list.
    for (int i = 0; i < node->childCount(); ++i)
        if (auto* image = node->GetChild(i)->GetComponent<Engine::Image>()) images.emplace_back(image);
    return images;
}

void CardItemRender::OnSimpleTap() {
    if (!cardInfo) return;
    // Reported before opening, so a tap is counted even when the card then opens nothing.
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_CINEMA, cardInfo->title, {});
    CardOpening::Open(*cardInfo, kNotInstalledToast);
}

}  // namespace Nimbo
