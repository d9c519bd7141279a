#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "framework/textures/HttpTextureLoader.h"
#include "shell/cloud/MediaDisplayData.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// One card of a media-display group on its item template: the poster, the
// title and subtitle cut to the render's limits, the rating as text and as
// five stars, and the card opened by its source when tapped. The three
// renders (CardAItemRender, CardBItemRender, CardCItemRender) name the
// template's parts and their limits; a part a template lacks is skipped.
//
// A pooled item may be bound again before its pictures arrive: a picture is
// shown only when the item still holds the card it was asked for and its
// image still exists, and a new binding first takes the old poster away.
// The rating label's own text (its unit) is read once when the render is
// made and follows the number at every binding. Main thread only.
class CardItemRender : public Engine::MonoBehaviour {
public:
    using Card = VadevFramework::NetworkModule::MediaDisplayData::CardContents;

    // The title and subtitle limits of a render; kWhole keeps the whole text.
    static constexpr int kWhole = -1;
    // A text longer than `limit` characters keeps that many followed by "···".
    static std::string FormatText(const std::string& text, int limit);
    // The card's rating: `rate` as a number, 0 when it is none.
    static float ParseRate(const std::string& rate);

    virtual void SetData(std::shared_ptr<const Card> card);
    virtual void Refresh();
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnSimpleTap();

    const Card* CardInfo() const { return cardInfo.get(); }
    Engine::RawImage* BgImage() const { return bgImage.Get(); }
    Engine::Text* RatingText() const { return ratingText.Get(); }
    Engine::Text* NameText() const { return nameText.Get(); }
    Engine::Text* DescriptionText() const { return descriptionText.Get(); }
    const std::vector<Engine::Ref<Engine::Image>>& Stars() const { return stars; }

protected:
    void Awake() override;

    // Looks up the template's parts (each render's own paths).
    virtual void FindParts() = 0;
    virtual int TitleLimit() const = 0;
    virtual int SubTitleLimit() const = 0;
    virtual void SetRatingText(float r);
    virtual void SetRating(float r);
    // Loads the card's other pictures (the first carousel's depth picture).
    virtual void LoadExtraPictures() {}
    virtual void ClearPictures();

    // Loads a picture of the bound card; `apply` runs only while that card
    // is still bound and the poster image exists.
    void LoadPicture(const std::string& url, const std::shared_ptr<VadevFramework::HttpTextureLoader>& loader,
                     std::function<void(std::shared_ptr<Engine::Texture2D>)> apply);
    // Every image directly under `path` (the stars, their backgrounds).
    std::vector<Engine::Ref<Engine::Image>> ImagesUnder(const std::string& path) const;
    template <class T>
    Engine::Ref<T> Part(const std::string& path) const {
        Engine::Transform* child = transform()->Find(path);
        return Engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
    }

    std::shared_ptr<const Card> cardInfo;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_butTrigger;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_UIOnHoverTap;

    Engine::Ref<Engine::RawImage> bgImage;
    Engine::Ref<Engine::Text> ratingText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Image> ratingImage;
    std::vector<Engine::Ref<Engine::Image>> stars;
    std::shared_ptr<VadevFramework::HttpTextureLoader> m_PosterLoader =
        std::make_shared<VadevFramework::HttpTextureLoader>();

private:
    std::string m_RatingUnit;
    unsigned m_Binding = 0;  // counts the bindings, so that a late picture knows its card is gone
};

}  // namespace Nimbo
