#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "ui/hover/HoverGroups.h"

namespace VadevFramework {

// Lifts an interactable element towards the wearer and grows it while the
// ray is on it: its anchored z tweens to hoverZ and its scale to hoverSize
// over tweenTime, showGroup is shown and hideGroup hidden; leaving tweens
// back to restZ and scale 1 and swaps the groups back. An element whose
// selectable (found at wake) is not interactable does nothing. A new enter
// or exit replaces the running tweens. Main thread only.
class UIOnHover : public Engine::MonoBehaviour,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler {
public:
    UIOnHover() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    float tweenTime = 0.3f;
    float restZ = 0;
    float hoverZ = -20;
    float hoverSize = 1.05f;
    HoverGroups showGroup;
    HoverGroups hideGroup;

protected:
    void Awake() override;
    void Start() override;

private:
    bool Interactive() const;
    void MoveTo(float z, glm::vec3 scale);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    glm::vec3 m_RestSize{1.0f};
    glm::vec3 m_OnHoverSize{1.05f};
    Engine::Ref<Engine::Selectable> m_Selectable;
    std::shared_ptr<Engine::Tween> m_MoveTween;
    std::shared_ptr<Engine::Tween> m_ScaleTween;
};

}  // namespace VadevFramework
