/*
 * Tells the component registry which JSON names reach which widget members, so that templates can
 * build the widgets. RegistAll makes one registration per widget type and chains the properties
 * onto the builder it gets back. The helpers before it convert the two list-shaped properties:
 * graphicItems in both directions, keyValueSprites from JSON only. Both readers finish the whole
 * list in a local before the widget sees it, so malformed input throws a JSON type error and
 * leaves the widget's current list in place.
 */
#include "ui/widgets/WidgetComponentRegister.h"

#include <string>
#include <vector>

#include "engine/assets/TemplatePath.h"
#include "engine/assets/TemplateSprites.h"
#include "engine/base/JsonColor.h"
#include "engine/base/JsonGlm.h"
#include "engine/core/ComponentTypes.h"
#include "ui/widgets/CarouselImage.h"
#include "ui/widgets/CircleLayoutGroup.h"
#include "ui/widgets/ImageAnimation.h"
#include "ui/widgets/LoopListView.h"
#include "ui/widgets/SliderEx.h"
#include "ui/widgets/SpriteTable.h"
#include "ui/widgets/SuperButton.h"
#include "ui/widgets/SuperToggle.h"
#include "ui/widgets/ToggleEx.h"

namespace VadevFramework {
namespace {

using nlohmann::json;

// The JSON of one tinted item; SuperToggle's items also carry their on colour.
template <class Item>
json ItemToJson(const Engine::Component& owner, const Item& item) {
    // The graphic is written as a path worked out from the owner, which is why the owner is passed
    // along with the item.
    json j{{"graphic", Engine::TemplatePath::ToJson(owner, item.graphic.Get())},
           {"useGeneral", item.useGeneral},
           {"color", item.color}};
    // Decided at compile time by whether the item type has the member, so one template serves both
    // kinds of item.
    if constexpr (requires { item.isOnColor; }) j["isOnColor"] = item.isOnColor;
    return j;
}

// Starts from a default Item and overwrites just the keys present: {"useGeneral": true} leaves the
// graphic and the colours at their defaults. A key it does not know throws, so a misspelt name is
// reported instead of being dropped.
template <class Item>
Item ItemFromJson(const Engine::Component& owner, const json& j) {
    // Without this check null or an empty array would pass as an item with all defaults, since
    // items() finds nothing to visit in them.
    if (!j.is_object()) throw json::type_error::create(302, "an item is an object", &j);
    Item item;
    for (const auto& entry : j.items()) {
        const std::string& key = entry.key();
        if (key == "graphic") {
            item.graphic =
                Engine::Ref<Engine::Graphic>(Engine::TemplatePath::Resolve<Engine::Graphic>(owner, entry.value()));
        } else if (key == "useGeneral") {
            item.useGeneral = entry.value().get<bool>();
        } else if (key == "color") {
            item.color = entry.value().get<Engine::ColorBlock>();
        } else if constexpr (requires { item.isOnColor; }) {
            // This branch is compiled only for items with an on colour and then replaces the last
            // one, so it has to reject unknown keys itself. For other items "isOnColor" lands in
            // the last branch and is refused.
            if (key != "isOnColor") throw json::type_error::create(302, "unknown key \"" + key + "\" of an item", &j);
            item.isOnColor = entry.value().get<Engine::Color>();
        } else {
            throw json::type_error::create(302, "unknown key \"" + key + "\" of an item", &j);
        }
    }
    return item;
}

// graphicItems of a tinting control T, as links.
template <class T>
void AddGraphicItems(Engine::ComponentTypeBuilder<T>& type) {
    using Item = typename T::Item;
    // The control is the owner in both directions, so a path is resolved from the same object it
    // was written from.
    type.Link(
        "graphicItems",
        [](const T& control) {
            json items = json::array();
            for (const Item& item : control.graphicItems()) items.push_back(ItemToJson(control, item));
            return items;
        },
        [](T& control, const json& j) {
            if (!j.is_array()) throw json::type_error::create(302, "expected a list of items", &j);
            // If the last of three entries is bad, the throw comes before SetGraphicItems and the
            // control keeps the items it had.
            std::vector<Item> items;
            for (const json& entry : j) items.push_back(ItemFromJson<Item>(control, entry));
            control.SetGraphicItems(std::move(items));
        });
}

// [{"key": name, "sprite": sprite}, ...] (TemplateSprites); a key without
// a sprite that resolves stays in the table with no sprite.
std::vector<SpriteTable::Item> SpriteTableItemsFromJson(const nlohmann::json& items) {
    if (!items.is_array()) throw nlohmann::json::type_error::create(302, "expected a list of keys and sprites", &items);
    std::vector<SpriteTable::Item> table;
    for (const nlohmann::json& item : items) {
        // "key" must be there as a string and "sprite" is optional: one member has to be the key,
        // two have to be exactly this pair. {"key": "a", "icon": "b"} has size 2 but no "sprite",
        // so it is rejected.
        if (!item.is_object() || !item.contains("key") || !item.at("key").is_string() || item.size() > 2 ||
            (item.size() == 2 && !item.contains("sprite")))
            throw nlohmann::json::type_error::create(302, "an item is not {\"key\": name, \"sprite\": sprite}", &item);
        // An absent "sprite" reaches Find as a null JSON value. Entries keep the order of the
        // JSON, and repeated keys are passed on to the table as they come.
        table.push_back(
            {item.at("key").get<std::string>(), Engine::TemplateSprites::Find(item.value("sprite", nlohmann::json()))});
    }
    return table;
}

}  // namespace

// The strings are what templates spell, so they must stay as they are when a C++ member is
// renamed. Property goes through a getter and setter pair; Field binds the data member itself, so
// no setter of the widget runs when a template sets it.
void WidgetComponentRegister::RegistAll() {
    // Held in a variable because AddGraphicItems takes the builder by non-const reference.
    auto button = Engine::ComponentTypes::Register<SuperButton>("SuperButton", "Button");
    button.Property("generalColor", &SuperButton::generalColor, &SuperButton::SetGeneralColor);
    AddGraphicItems(button);

    auto toggle = Engine::ComponentTypes::Register<SuperToggle>("SuperToggle", "Toggle");
    toggle.Property("generalIsOnColor", &SuperToggle::generalIsOnColor, &SuperToggle::SetGeneralIsOnColor)
        .Property("generalColor", &SuperToggle::generalColor, &SuperToggle::SetGeneralColor);
    AddGraphicItems(toggle);

    Engine::ComponentTypes::Register<ToggleEx>("ToggleEx", "Toggle")
        .Reference<Engine::Text>("text", &ToggleEx::text, &ToggleEx::SetText)
        .Property("normalTextColor", &ToggleEx::normalTextColor, &ToggleEx::SetNormalTextColor)
        .Property("highlightedTextColor", &ToggleEx::highlightedTextColor, &ToggleEx::SetHighlightedTextColor)
        .Property("pressedTextColor", &ToggleEx::pressedTextColor, &ToggleEx::SetPressedTextColor)
        .Property("disabledTextColor", &ToggleEx::disabledTextColor, &ToggleEx::SetDisabledTextColor)
        .Property("isOnTextColor", &ToggleEx::isOnTextColor, &ToggleEx::SetIsOnTextColor);

    Engine::ComponentTypes::Register<SliderEx>("SliderEx", "Slider");

    // Takes the raw JSON so that SpriteTableItemsFromJson can check and convert it before the
    // table is touched.
    Engine::ComponentTypes::Register<SpriteTable>("SpriteTable")
        .Setter<nlohmann::json>("keyValueSprites", [](SpriteTable& table, const nlohmann::json& items) {
            table.SetKeyValueSprites(SpriteTableItemsFromJson(items));
        });

    Engine::ComponentTypes::Register<LoopListViewItem>("LoopListViewItem");
    Engine::ComponentTypes::Register<LoopListView>("LoopListView")
        .Reference<Engine::RectTransform>(
            "m_Content", [](const LoopListView& c) { return c.m_Content.Get(); },
            [](LoopListView& c, Engine::RectTransform* rect) {
                // The member is a Ref while the link works with raw pointers, so the two lambdas
                // convert between them.
                c.m_Content = Engine::Ref<Engine::RectTransform>(rect);
            })
        .Field("m_ItemHeight", &LoopListView::m_ItemHeight)
        .Field("m_ItemPadding", &LoopListView::m_ItemPadding)
        .Field("m_ViewportHeight", &LoopListView::m_ViewportHeight);

    Engine::ComponentTypes::Register<CircleLayoutGroup>("CircleLayoutGroup")
        .Property("radius", &CircleLayoutGroup::Radius, &CircleLayoutGroup::SetRadius);

    Engine::ComponentTypes::Register<ImageAnimation>("ImageAnimation")
        .Property("fps", &ImageAnimation::fps, &ImageAnimation::SetFps)
        .Property("foward", &ImageAnimation::foward, &ImageAnimation::SetFoward)
        .Property("autoPlay", &ImageAnimation::autoPlay, &ImageAnimation::SetAutoPlay)
        .Property("loop", &ImageAnimation::loop, &ImageAnimation::SetLoop);

    Engine::ComponentTypes::Register<CarouselImage>("CarouselImage")
        .Field("cellSize", &CarouselImage::mCellSize)
        .Field("spacing", &CarouselImage::mSpacing)
        .Enum(
            "moveAxis", [](const CarouselImage& c) { return c.MMoveAxisType; },
            [](CarouselImage& c, CarouselAxisType axis) { c.MMoveAxisType = axis; })
        .Enum(
            "loopDir", [](const CarouselImage& c) { return c.mLoopDirType; },
            [](CarouselImage& c, CarouselLoopDirType dir) { c.mLoopDirType = dir; })
        .Field("tweenStepNum", &CarouselImage::mTweenStepNum)
        .Field("autoLoop", &CarouselImage::mAutoLoop)
        .Field("drag", &CarouselImage::mDrag)
        .Field("loopSpaceTime", &CarouselImage::mLoopSpaceTime);
}

}  // namespace VadevFramework
