#pragma once

namespace VadevFramework {

// Registers the ui layer's widgets with Engine::ComponentTypes so that
// templates make them with their properties:
//
// | Type | Base | Properties |
// |---|---|---|
// | SuperButton | Button | generalColor, graphicItems (links) |
// | SuperToggle | Toggle | generalIsOnColor, generalColor, graphicItems (links) |
// | ToggleEx | Toggle | text (link), normalTextColor, highlightedTextColor, pressedTextColor,
// disabledTextColor, isOnTextColor |
// | SliderEx | Slider | none of its own |
// | SpriteTable | | keyValueSprites (set only) |
// | CircleLayoutGroup | | radius |
// | ImageAnimation | | fps, foward, autoPlay, loop |
//
// An item of graphicItems is {"graphic": path, "useGeneral": bool, "color":
// colour block} (SuperToggle's also "isOnColor"), each key optional; an item
// of keyValueSprites is {"key": name, "sprite": sprite} (a sprite as
// Engine::TemplateSprites reads it). Called
// by UIComponentRegister::RegistAll.
class WidgetComponentRegister {
public:
    WidgetComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
