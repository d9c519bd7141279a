/*
 * Rolls a label by chaining one-way tweens: each finished tween calls RollWords, which starts the
 * next. Measure stores the two widths that decide whether rolling is needed, so it has to run
 * before RollWords, as Start and OnPointerEnter make sure.
 */
#include "ui/text/LEDText.h"

#include "engine/tween/Tweens.h"

namespace VadevFramework {

namespace {
constexpr const char* kRollId = "WordsRoll";
}  // namespace

void LEDText::Start() {
    if (!m_Text) m_Text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    if (!m_Root && m_Text)
        m_Root =
            Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(m_Text->transform()->parent()));
    Measure();
    // Text wider than its box is aligned left; text that fits is centred.
    if (Engine::Text* text = m_Text.Get())
        text->SetAlignment(m_TextWidth > m_RootWidth ? Engine::TextAnchor::MiddleLeft
                                                     : Engine::TextAnchor::MiddleCenter);
    if (m_IsAutoStart) RollWords();
}

void LEDText::Measure() {
    m_RootWidth = m_Root ? m_Root->sizeDelta().x : 0;
    m_TextWidth = m_Text ? m_Text->preferredWidth() : 0;
}

void LEDText::RollWords() {
    Engine::Text* text = m_Text.Get();
    if (!text) return;
    float width = text->preferredWidth();
    if (width <= 0 || m_Speed <= 0 || m_RootWidth >= m_TextWidth) return;
    if (m_RollTw) m_RollTw->Kill();
    text->transform()->SetLocalPosition(glm::vec3(0.0f));
    // A width of 400 at m_Speed 80 gives a move to x -200 that lasts 5 seconds.
    m_RollTw = Engine::Tweens::LocalMoveX(text->transform(), -width / 2, width / m_Speed);
    m_RollTw->SetEase(Engine::Ease::Linear).SetId(kRollId).OnComplete([this] { RollWords(); });
}

void LEDText::StopRoll() {
    if (Engine::Text* text = m_Text.Get()) text->transform()->SetLocalPosition(glm::vec3(0.0f));
    // Only this label's roll: the others keep rolling.
    if (m_RollTw) m_RollTw->Kill();
    m_RollTw.reset();
}

void LEDText::OnPointerEnter(Engine::PointerEventData&) {
    // An auto-start label is already rolling, so the pointer must not restart it from x 0.
    if (m_IsAutoStart || !isRoll) return;
    Measure();
    RollWords();
}

void LEDText::OnPointerExit(Engine::PointerEventData&) { StopRoll(); }

// The tween's completion callback holds a bare this, so the roll is killed when the label is
// disabled.
void LEDText::OnDisable() { StopRoll(); }

}  // namespace VadevFramework
