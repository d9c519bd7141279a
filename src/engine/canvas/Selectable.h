#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/SpriteState.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {

class Graphic;
class Image;

// The five looks of a selectable control, numbered as the transitions take them.
NIMBO_ENUM(SelectionState, int, Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4)
// How a control shows its look: not at all, by tinting its target graphic,
// by swapping its image's sprite, or through an animator (none here: shows
// nothing).
NIMBO_ENUM(Transition, int, None, ColorTint, SpriteSwap, Animation)

// Base of the UI's controls (buttons, toggles, sliders): it takes pointer
// and selection events, keeps the control's look and shows it on its target
// graphic. The look is Disabled while the control does not take input (its
// own interactable flag, or a canvas group above it, says no), else Pressed
// while the left button is down on it, Selected while it is selected,
// Highlighted while the pointer is over it, else Normal.
//
// Every event re-evaluates the look and calls DoStateTransition(look,
// instant) while the control is active and takes input; enabling calls it
// at once with instant true; changing interactable, the colours or a
// canvas group's interactable flag calls it with instant false. Disabling
// clears the pointer and selection flags and puts the target graphic's tint
// back to white (the sprite swap back to the image's own sprite) without a
// transition. Colour tint cross-fades the target graphic to the state's
// colour times the multiplier over the fade duration, ignoring the time
// scale. Subclasses that extend the transition call this one first.
// Main thread only.
class Selectable : public MonoBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition transition) { m_Transition = transition; }
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(SpriteState state) { m_SpriteState = std::move(state); }
    // The graphic the transitions change; the object's own graphic when none is set at wake.
    Graphic* targetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;

    // The control takes input: its flag and the canvas groups above it allow it.
    bool IsInteractable() const;
    // Enabled, on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(SelectionState state, bool instant);
    // Calls DoStateTransition with the current look, not instant.
    void OnSetProperty();

    bool isPointerInside() const { return m_IsPointerInside; }
    bool isPointerDown() const { return m_IsPointerDown; }
    bool hasSelection() const { return m_HasSelection; }

private:
    friend class CanvasGroup;

    void EvaluateAndTransitionToSelectionState();
    void OnCanvasGroupChanged();
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(std::shared_ptr<Sprite> sprite);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Ref<Graphic> m_TargetGraphic;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
    bool m_GroupsAllowInteraction = true;
};

}  // namespace Engine
