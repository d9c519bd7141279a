#pragma once

#include "engine/base/Color.h"

namespace Engine {

// The colours of a selectable control's five looks (normal, highlighted,
// pressed, selected, disabled), the multiplier applied to them and the
// seconds a colour transition takes.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    friend constexpr bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace Engine
