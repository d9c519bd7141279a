/*
 * Keeps a group of graphics in step with a toggle's value. State transitions tint the items only
 * while the toggle is off, and value changes reach OnValueChanged through a listener registered
 * between OnEnable and OnDisable. Silent changes take the same path by way of a second event.
 */
#include "ui/widgets/SuperToggle.h"

#include <utility>

#include "engine/canvas/Image.h"

namespace VadevFramework {
namespace {

// Swaps two events for as long as it lives.
class EventSwap {
public:
    // The members are references, so this exchanges the contents of the caller's two events.
    EventSwap(Engine::Toggle::ToggleEvent& a, Engine::Toggle::ToggleEvent& b) : m_A(a), m_B(b) { std::swap(m_A, m_B); }
    ~EventSwap() { std::swap(m_A, m_B); }
    // A copy would swap once more on its destruction and leave the events exchanged.
    EventSwap(const EventSwap&) = delete;
    EventSwap& operator=(const EventSwap&) = delete;

private:
    Engine::Toggle::ToggleEvent& m_A;
    Engine::Toggle::ToggleEvent& m_B;
};

}  // namespace

void SuperToggle::ForEachGraphicColor(const GraphicColorCallback& callback) const {
    GraphicColorItems::ForEach(std::span<const Item>(m_GraphicItems), m_GeneralColor, callback);
}

void SuperToggle::DoStateTransition(Engine::SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    // Without this return, a hover or press would fade the items away from their on colour.
    if (isOn()) return;
    GraphicColorItems::Tint(std::span<const Item>(m_GraphicItems), m_GeneralColor, state);
}

void SuperToggle::OnValueChanged(bool value) {
    for (const Item& item : m_GraphicItems) {
        Engine::Graphic* graphic = item.graphic.Get();
        if (!graphic) continue;
        const Engine::ColorBlock& block = item.useGeneral ? m_GeneralColor : item.color;
        Engine::Color target = !value ? block.normalColor : item.useGeneral ? m_GeneralIsOnColor : item.isOnColor;
        CrossFadeGraphicColor(graphic, target, block.fadeDuration);
    }
    switch (transition()) {
        case Engine::Transition::SpriteSwap:
            if (Engine::Image* target = image())
                target->SetSprite(value ? spriteState().highlightedSprite : spriteState().disabledSprite);
            break;
        case Engine::Transition::ColorTint: {
            Engine::ColorBlock block = colors();
            block.normalColor.a = value ? 1.0f : 0.6f;
            SetColors(block);
            break;
        }
        case Engine::Transition::None:
        case Engine::Transition::Animation: break;
    }
}

void SuperToggle::SetIsOnWithoutNotify(bool value) {
    // Lives to the end of the function, so SetIsOn runs with the events exchanged and they are
    // restored even if it throws.
    EventSwap swap(onValueChanged, m_DefaultEvent);
    SetIsOn(value);
}

void SuperToggle::OnEnable() {
    Toggle::OnEnable();
    // Brings the visuals in line with the current value, since the listeners added next hear only
    // later changes.
    OnValueChanged(isOn());
    m_DefaultEvent.AddListener(Listener());
    onValueChanged.AddListener(Listener());
}

void SuperToggle::OnDisable() {
    Toggle::OnDisable();
    m_DefaultEvent.RemoveListener(Listener());
    onValueChanged.RemoveListener(Listener());
}

}  // namespace VadevFramework
