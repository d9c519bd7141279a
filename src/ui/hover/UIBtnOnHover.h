#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/hover/UIOnHoverEvent.h"

namespace VadevFramework {

// The hover and selected look of a slider-style button. At wake it finds
// what is not set under the element ("Hover", "Selected", "Slider/Fill
// Area/Fill", "Icon", each tried again under "Button/") and takes over the
// enter and exit actions of the object's UIOnHoverEvent: entering shows the
// hover group (hiding the selected one) and the hover colours; leaving
// hides it, shows the selected group exactly when selected, and the normal
// colours. Disabling hides both groups with the normal colours. Main
// thread only.
class UIBtnOnHover : public Engine::MonoBehaviour {
public:
    UIBtnOnHover() = default;

    void SetSelectState(bool isOn);
    // Hides the selected group.
    void Disable();
    bool IsHover() const { return isHover; }
    bool IsSelected() const { return isSelected; }

    Engine::Color m_SliderNor{1, 1, 1, 60.0f / 255};
    Engine::Color m_SliderHover{1, 1, 1, 90.0f / 255};
    Engine::Color m_IconNor{1, 1, 1, 0.9f};
    Engine::Color m_IconHover{1, 1, 1, 1};

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnEnter();
    void OnExit();
    void SetColors(Engine::Color slider, Engine::Color icon) const;

    Engine::Ref<UIOnHoverEvent> m_Event;
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::CanvasGroup> m_Hover;
    Engine::Ref<Engine::CanvasGroup> m_Selected;
    bool isHover = false;
    bool isSelected = false;
};

}  // namespace VadevFramework
