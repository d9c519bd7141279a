#pragma once

#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Selectable.h"

namespace VadevFramework {

// What SuperButton and SuperToggle share: the tinting of several graphics of
// one control, each by its own colour block or by the control's general one.
// An item is anything with `graphic` (a Ref to a graphic), `useGeneral` and
// `color` (a colour block); an item without a graphic is an empty slot.
class GraphicColorItems {
public:
    // Normal, highlighted, pressed and disabled white, selected all zero,
    // multiplier 1, no fade.
    static Engine::ColorBlock DefaultColor();

    // Cross-fades a non-null graphic to the colour, ignoring the time scale and fading alpha too.
    static void CrossFadeGraphicColor(Engine::Graphic* graphic, Engine::Color color, float duration);

    // The block's colour for the look; none for Selected, which changes nothing.
    static std::optional<Engine::Color> StateColor(const Engine::ColorBlock& block, Engine::SelectionState state);

    // Calls visit(graphic, block) for every item with a graphic: its own block, or `general` when it uses that.
    template <class Item, class Visit>
    static void ForEach(std::span<const Item> items, const Engine::ColorBlock& general, Visit&& visit) {
        for (const Item& item : items)
            if (Engine::Graphic* graphic = item.graphic.Get()) visit(graphic, item.useGeneral ? general : item.color);
    }

    // Cross-fades every item's graphic to its block's colour for the look.
    template <class Item>
    static void Tint(std::span<const Item> items, const Engine::ColorBlock& general, Engine::SelectionState state) {
        ForEach(items, general, [state](Engine::Graphic* graphic, const Engine::ColorBlock& block) {
            if (auto color = StateColor(block, state)) CrossFadeGraphicColor(graphic, *color, block.fadeDuration);
        });
    }
};

}  // namespace VadevFramework
