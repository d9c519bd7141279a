#pragma once

#include <vector>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// Lifts several rectangles by the ray: on entering, the anchored z of
// rectangle i tweens to m_HoverZ[i] over m_TweenTime; on leaving and when
// disabled, to m_RestZ[i]. With no rectangles at wake it moves its own. The
// three lists are walked as far as the shortest of them reaches. Main
// thread only.
class UIOnHoverMoveZ : public Engine::MonoBehaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    UIOnHoverMoveZ() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    float m_TweenTime = 0.3f;
    std::vector<float> m_RestZ{0};
    std::vector<float> m_HoverZ{-20};
    std::vector<Engine::Ref<Engine::RectTransform>> m_RectTransform;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void MoveTo(const std::vector<float>& z) const;
};

}  // namespace VadevFramework
