#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/Object.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// How a toggle's check graphic follows its state: at once, or by a 0.1 s fade.
NIMBO_ENUM(ToggleTransition, int, None, Fade)

// A control with an on state. A click (left button, while active and taking
// input) flips it. Setting the state runs onValueChanged with the new value
// when it changed, after the check graphic's alpha has been set towards 1
// (on) or 0 (off). In a toggle group, switching one on switches the
// others off, and the last one on cannot be switched off unless the group
// allows it; a toggle counts in its group while it is active.
// Main thread only.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = CallbackEvent<bool>;

    Toggle() = default;

    ToggleEvent onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }
    // The check mark.
    Graphic* graphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
    void PlayEffect(bool instant);

    bool m_IsOn = false;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

}  // namespace Engine
