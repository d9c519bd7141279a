#include "engine/canvas/UIComponentTypes.h"

#include "engine/assets/TemplateSprites.h"
#include "engine/base/JsonColor.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventTrigger.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/core/ComponentTypes.h"

namespace Engine {
namespace {

template <class T>
ComponentTypeBuilder<T>& AddGraphicProperties(ComponentTypeBuilder<T>& type) {
    return type.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

// The sprite-swap looks: {"highlightedSprite": ..., "pressedSprite": ...,
// "selectedSprite": ..., "disabledSprite": ...}, each optional.
SpriteState SpriteStateFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "expected an object of sprites", &json);
    SpriteState state;
    for (const auto& [key, value] : json.items()) {
        std::shared_ptr<Sprite>* slot = key == "highlightedSprite" ? &state.highlightedSprite
                                        : key == "pressedSprite"   ? &state.pressedSprite
                                        : key == "selectedSprite"  ? &state.selectedSprite
                                        : key == "disabledSprite"  ? &state.disabledSprite
                                                                   : nullptr;
        if (!slot) throw nlohmann::json::type_error::create(302, "\"" + key + "\" is not a sprite-swap look", &json);
        *slot = TemplateSprites::Find(value);
    }
    return state;
}

template <class T>
ComponentTypeBuilder<T>& AddSelectableProperties(ComponentTypeBuilder<T>& type) {
    return type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Enum("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::colors, &Selectable::SetColors)
        .template Setter<nlohmann::json>(
            "spriteState", [](Selectable& c, const nlohmann::json& j) { c.SetSpriteState(SpriteStateFromJson(j)); })
        .template Reference<Graphic>("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}

}  // namespace

void RegisterUIComponentTypes() {
    ComponentTypes::Register<RectTransform>("RectTransform", "Transform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);

    ComponentTypes::Register<Canvas>("Canvas")
        .Enum("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
    ComponentTypes::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    auto image = ComponentTypes::Register<Image>("Image");
    AddGraphicProperties(image)
        .Setter<nlohmann::json>("sprite",
                                [](Image& c, const nlohmann::json& j) { c.SetSprite(TemplateSprites::Find(j)); })
        .Enum("imageType", &Image::type, &Image::SetType)  // "type" names the component
        .Enum("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    ComponentTypes::Register<Mask>("Mask").Property("showMaskGraphic", &Mask::showMaskGraphic,
                                                    &Mask::SetShowMaskGraphic);
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("fitSize", &VerticalLayoutGroup::fitSize);
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("fitSize", &HorizontalLayoutGroup::fitSize);
    auto rawImage = ComponentTypes::Register<RawImage>("RawImage");
    AddGraphicProperties(rawImage);
    auto text = ComponentTypes::Register<Text>("Text");
    AddGraphicProperties(text)
        .Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Enum("alignment", &Text::alignment, &Text::SetAlignment);

    auto button = ComponentTypes::Register<Button>("Button");
    AddSelectableProperties(button);
    auto toggle = ComponentTypes::Register<Toggle>("Toggle");
    AddSelectableProperties(toggle)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Enum("toggleTransition", &Toggle::toggleTransition, &Toggle::SetToggleTransition)
        .Reference<Graphic>("graphic", &Toggle::graphic, &Toggle::SetGraphic);
    auto slider = ComponentTypes::Register<Slider>("Slider");
    AddSelectableProperties(slider).Property("value", &Slider::value, &Slider::SetValue);
    ComponentTypes::Register<ToggleGroup>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    ComponentTypes::Register<EventTrigger>("EventTrigger");
}

}  // namespace Engine
