#pragma once

#include <functional>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Object.h"
#include "ui/widgets/GraphicColorItems.h"

namespace VadevFramework {

// A toggle that tints several graphics together and keeps their on colour
// while it is on. While it is enabled, OnValueChanged listens to the
// toggle's value-changed event and to m_DefaultEvent, its own event for
// silent updates: SetIsOnWithoutNotify swaps the two events for the time of
// the change, so only the visuals follow and no listener of the screen's runs.
//  - State transitions: the engine's first; while on nothing more; otherwise
//    the items fade as a SuperButton's do.
//  - OnValueChanged(value): each item fades to its on colour (the general
//    one when it uses the general block) when on, to its block's normal
//    colour when off; then, with sprite swap, the target image shows the
//    highlighted sprite when on and the disabled sprite when off; with colour
//    tint, the colour block is set anew with its normal colour's alpha 1 when
//    on and 0.6 when off.
// Main thread only.
class SuperToggle : public Engine::Toggle {
public:
    struct Item {
        Engine::Ref<Engine::Graphic> graphic;
        bool useGeneral = true;
        Engine::Color isOnColor = Engine::Color::white();
        Engine::ColorBlock color = GraphicColorItems::DefaultColor();
    };
    using GraphicColorCallback = std::function<void(Engine::Graphic*, const Engine::ColorBlock&)>;

    SuperToggle() = default;

    static Engine::ColorBlock DefaultColor() { return GraphicColorItems::DefaultColor(); }

    const std::vector<Item>& graphicItems() const { return m_GraphicItems; }
    void SetGraphicItems(std::vector<Item> items) { m_GraphicItems = std::move(items); }
    Engine::Color generalIsOnColor() const { return m_GeneralIsOnColor; }
    void SetGeneralIsOnColor(Engine::Color color) { m_GeneralIsOnColor = color; }
    const Engine::ColorBlock& generalColor() const { return m_GeneralColor; }
    void SetGeneralColor(const Engine::ColorBlock& color) { m_GeneralColor = color; }

    void ForEachGraphicColor(const GraphicColorCallback& callback) const;
    static void CrossFadeGraphicColor(Engine::Graphic* graphic, Engine::Color color, float duration) {
        GraphicColorItems::CrossFadeGraphicColor(graphic, color, duration);
    }

    void SetIsOnWithoutNotify(bool value);
    void OnValueChanged(bool value);

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Delegate<void(bool)> Listener() {
        return Engine::Delegate<void(bool)>::Bind<&SuperToggle::OnValueChanged>(this);
    }

    ToggleEvent m_DefaultEvent;
    std::vector<Item> m_GraphicItems{Item{}};
    Engine::Color m_GeneralIsOnColor = Engine::Color::white();
    Engine::ColorBlock m_GeneralColor = GraphicColorItems::DefaultColor();
};

}  // namespace VadevFramework
