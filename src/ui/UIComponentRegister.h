#pragma once

namespace VadevFramework {

// Registers the ui layer's widgets with Engine::ComponentTypes so that
// templates make them with their properties (the engine registers the UI
// canvas objects itself):
//
// | Type | Base | Properties |
// |---|---|---|
// | SuperButton | Button | generalColor, graphicItems (links) |
// | SuperToggle | Toggle | generalIsOnColor, generalColor, graphicItems (links) |
// | ToggleEx | Toggle | text (link), normalTextColor, highlightedTextColor, pressedTextColor, disabledTextColor,
// isOnTextColor | | SliderEx | Slider | none of its own | | CircleLayoutGroup | | radius | | ImageAnimation | | fps,
// foward, autoPlay, loop |
// | LimitText | | lineCount |
//
// An item of graphicItems is {"graphic": path, "useGeneral": bool, "color":
// colour block} (SuperToggle's also "isOnColor"), each key optional.
// Sprite lists are set by the screens. The view framework calls it before
// it makes its first view from a template; start-up may call it earlier.
// Later calls do nothing. Main thread only.
class UIComponentRegister {
public:
    static void RegistAll();
};

}  // namespace VadevFramework
