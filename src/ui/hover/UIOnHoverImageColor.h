#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// Colours the image of a selectable by the ray: m_ShowColor on entering
// while the selectable is interactable, m_HideColor on leaving (interactable
// or not). Without a selectable with an image it changes nothing. The
// selectable is the one on the object unless set. Main thread only.
class UIOnHoverImageColor : public Engine::MonoBehaviour,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler {
public:
    UIOnHoverImageColor() = default;

    void SetColor(Engine::Color showColor, Engine::Color hideColor) {
        m_ShowColor = showColor;
        m_HideColor = hideColor;
    }
    Engine::Selectable* Selectable() const { return m_Selectable.Get(); }
    void SetSelectable(Engine::Selectable* selectable) { m_Selectable = Engine::Ref<Engine::Selectable>(selectable); }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    Engine::Color m_ShowColor{1, 1, 1, 1};
    Engine::Color m_HideColor{1, 1, 1, 0.5f};
    Engine::Ref<Engine::Selectable> m_Selectable;
};

}  // namespace VadevFramework
