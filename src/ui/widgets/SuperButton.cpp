/*
 * Hands the button's item list and general colour block to the GraphicColorItems helpers, both for
 * callers' callbacks and for tinting on state changes.
 */
#include "ui/widgets/SuperButton.h"

namespace VadevFramework {

void SuperButton::ForEachGraphicColor(const GraphicColorCallback& callback) const {
    GraphicColorItems::ForEach(std::span<const Item>(m_GraphicItems), m_GeneralColor, callback);
}

void SuperButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    GraphicColorItems::Tint(std::span<const Item>(m_GraphicItems), m_GeneralColor, state);
}

}  // namespace VadevFramework
