#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace VadevFramework {

// Grows an element under the ray: its scale tweens to m_OnHoverSize over
// m_TweenTime on entering and back to m_RestSize on leaving; disabling puts
// the rest scale back at once. With m_DefaultSize the rest scale is the
// element's local scale at wake. The element is its own rectangle unless
// set. Main thread only.
class UIOnHoverSize : public Engine::MonoBehaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    UIOnHoverSize() = default;

    void SetTweenTime(float seconds) { m_TweenTime = seconds; }
    void SetHoverSize(float size) { m_OnHoverSize = glm::vec3(size); }
    void SetResetSize(float size) { m_RestSize = glm::vec3(size); }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    float m_TweenTime = 0.3f;
    glm::vec3 m_OnHoverSize{1.05f};
    Engine::Ref<Engine::Transform> m_RectTransform;
    glm::vec3 m_RestSize{1.0f};
    bool m_DefaultSize = true;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Kills the running tween first: one tween at a time.
    void ScaleTo(glm::vec3 scale);

    std::shared_ptr<Engine::Tween> m_Tween;
};

}  // namespace VadevFramework
