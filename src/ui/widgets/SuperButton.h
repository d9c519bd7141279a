#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Object.h"
#include "ui/widgets/GraphicColorItems.h"

namespace VadevFramework {

// A button that tints several graphics together: after the engine's own
// transition, each item's graphic cross-fades to its colour block's colour
// for the new look (normal, highlighted, pressed, disabled; selected
// changes nothing), with the block's fade duration. Items take the general
// block unless they bring their own. Main thread only.
class SuperButton : public Engine::Button {
public:
    struct Item {
        Engine::Ref<Engine::Graphic> graphic;
        bool useGeneral = true;
        Engine::ColorBlock color = GraphicColorItems::DefaultColor();
    };
    using GraphicColorCallback = std::function<void(Engine::Graphic*, const Engine::ColorBlock&)>;

    SuperButton() = default;

    static Engine::ColorBlock DefaultColor() { return GraphicColorItems::DefaultColor(); }

    const std::vector<Item>& graphicItems() const { return m_GraphicItems; }
    void SetGraphicItems(std::vector<Item> items) { m_GraphicItems = std::move(items); }
    const Engine::ColorBlock& generalColor() const { return m_GeneralColor; }
    void SetGeneralColor(const Engine::ColorBlock& color) { m_GeneralColor = color; }

    // Calls back with the graphic and colour block of every item that has a graphic.
    void ForEachGraphicColor(const GraphicColorCallback& callback) const;
    static void CrossFadeGraphicColor(Engine::Graphic* graphic, Engine::Color color, float duration) {
        GraphicColorItems::CrossFadeGraphicColor(graphic, color, duration);
    }

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    std::vector<Item> m_GraphicItems{Item{}};
    Engine::ColorBlock m_GeneralColor = GraphicColorItems::DefaultColor();
};

}  // namespace VadevFramework
