#pragma once

#include <memory>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace VadevFramework {

// A marquee: a label too long for its box rolls sideways, from local x 0 to
// minus half its preferred width at m_Speed units a second, then jumps back
// and rolls again. It rolls while the ray rests on it (isRoll), or from the
// start and for good (m_IsAutoStart). A label that fits its box, or a speed
// of 0 or below, never rolls. Leaving and disabling stop this label's roll
// and put it back at x 0. The text is the one on the object and the box its
// parent's rectangle unless set. Main thread only.
class LEDText : public Engine::MonoBehaviour, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    LEDText() = default;

    void RollWords();
    void StopRoll();
    bool IsRolling() const { return m_RollTw && m_RollTw->IsActive(); }
    float RootWidth() const { return m_RootWidth; }
    float TextWidth() const { return m_TextWidth; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    bool m_IsAutoStart = false;
    bool isRoll = true;
    float m_Speed = 80;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::RectTransform> m_Root;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Measure();

    std::shared_ptr<Engine::Tween> m_RollTw;
    float m_RootWidth = 0;
    float m_TextWidth = 0;
};

}  // namespace VadevFramework
