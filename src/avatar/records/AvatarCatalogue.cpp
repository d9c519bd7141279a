/*
 * Turns the text of a catalogue reply into a shared AvatarBean and refuses one that breaks the
 * rules on ids and nulls. Read parses through AvatarJson, then runs Check before it hands the bean
 * out, so a parse failure and a rule failure reach the caller the same way, as an Error. Check
 * walks the array that InIndexOrder builds, and its positions must agree with the key table below,
 * which supplies the name of a missing element.
 */
#include "avatar/records/AvatarCatalogue.h"

#include <set>
#include <string>

#include "avatar/records/AvatarJson.h"

namespace Nimbo {
namespace {

// The JSON keys of the elements, in the order of InIndexOrder.
constexpr std::array<const char*, AvatarCatalogue::kElementCount> kCatalogueElementKeys = {
    "eyeElement",  "noseElement",  "mouthElement", "faceshapeElement",    "earElement",   "eyebrowElement",
    "hairElement", "beardElement", "glassElement", "upperclothesElement", "pantsElement", "shoesElement"};

Engine::Error CatalogueFault(std::string reason) { return Engine::Error{"the catalogue " + std::move(reason)}; }

}  // namespace

// The mapping is written out by hand because the records declare their members in another order:
// hair is third in HeadElements but has index 6 here. The entries share ownership with the
// catalogue's own records, and a missing head or clothes group leaves its entries null.
AvatarCatalogue::Elements AvatarCatalogue::InIndexOrder(const Element& element) {
    Elements elements;
    if (const auto& head = element.HeadElements) {
        elements[0] = head->EyeElement;
        elements[1] = head->NoseElement;
        elements[2] = head->MouthElement;
        elements[3] = head->FaceshapeElement;
        elements[4] = head->EarElement;
        elements[5] = head->EyebrowElement;
        elements[6] = head->HairElement;
        elements[7] = head->BeardElement;
    }
    if (const auto& clothes = element.ClothesElements) {
        elements[8] = clothes->GlassElement;
        elements[9] = clothes->UpperclothesElement;
        elements[10] = clothes->PantsElement;
        elements[11] = clothes->ShoesElement;
    }
    return elements;
}

Engine::ErrorOr<void> AvatarCatalogue::Check(const AvatarBean& bean) {
    if (!bean.Data) return {};
    if (!bean.Data->Element) return CatalogueFault("has no element record");
    const Elements elements = InIndexOrder(*bean.Data->Element);
    // The sets outlive the loop, so style 7 under both the eye and the nose is refused. Ids of
    // different kinds may coincide, as each kind has its own set.
    std::set<std::int32_t> elementIds, styleIds, colorIds;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto& element = elements[i];
        if (!element) return CatalogueFault(std::string("lacks its ") + kCatalogueElementKeys[i]);
        const std::string name = "element " + std::to_string(element->Id);
        if (!elementIds.insert(element->Id).second) return CatalogueFault("has " + name + " twice");
        for (const auto& style : element->Styles) {
            if (!style) return CatalogueFault("has a null style in " + name);
            if (!styleIds.insert(style->Id).second)
                return CatalogueFault("has style " + std::to_string(style->Id) + " twice");
        }
        for (const auto& color : element->Colors) {
            if (!color) return CatalogueFault("has a null colour in " + name);
            if (!colorIds.insert(color->Id).second)
                return CatalogueFault("has colour " + std::to_string(color->Id) + " twice");
        }
    }
    return {};
}

Engine::ErrorOr<std::shared_ptr<AvatarBean>> AvatarCatalogue::Read(std::string_view text) {
    auto read = AvatarJson::Read<AvatarBean>(text);
    if (!read) return Engine::Error{read.error()};
    auto bean = std::make_shared<AvatarBean>(read.TakeValue());
    if (auto checked = Check(*bean); !checked) return Engine::Error{checked.error()};
    return bean;
}

}  // namespace Nimbo
