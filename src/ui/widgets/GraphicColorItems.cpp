/*
 * Supplies the default block, the fade call and the state lookup that the header's templates
 * combine: Tint asks StateColor for each item's block and passes a found colour to
 * CrossFadeGraphicColor.
 */
#include "ui/widgets/GraphicColorItems.h"

namespace VadevFramework {

Engine::ColorBlock GraphicColorItems::DefaultColor() {
    Engine::ColorBlock block;
    block.normalColor = Engine::Color::white();
    block.highlightedColor = Engine::Color::white();
    block.pressedColor = Engine::Color::white();
    // StateColor does not read this field, so it has no effect on tinting done through Tint.
    block.selectedColor = Engine::Color::clear();
    block.disabledColor = Engine::Color::white();
    block.colorMultiplier = 1;
    block.fadeDuration = 0;
    return block;
}

void GraphicColorItems::CrossFadeGraphicColor(Engine::Graphic* graphic, Engine::Color color, float duration) {
    if (graphic) graphic->CrossFadeColor(color, duration, true, true);
}

std::optional<Engine::Color> GraphicColorItems::StateColor(const Engine::ColorBlock& block,
                                                           Engine::SelectionState state) {
    switch (state) {
        case Engine::SelectionState::Normal: return block.normalColor;
        case Engine::SelectionState::Highlighted: return block.highlightedColor;
        case Engine::SelectionState::Pressed: return block.pressedColor;
        case Engine::SelectionState::Disabled: return block.disabledColor;
        // With no colour, Tint starts no fade and the graphic keeps the tint of its previous look.
        case Engine::SelectionState::Selected: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace VadevFramework
