#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "ui/input/SystemInputField.h"
#include "ui/keyboard/IKeyboardHandler.h"

namespace VadevFramework {

class TouchEventController;

// A text field typed into through a keyboard handler (the phone's keyboard,
// or the in-world one on the host box): a touch-pad tap while the ray
// points at it opens the keyboard with the field's text and the caret
// index under the last press, every reply sets the text and moves the
// drawn caret, and the finished text goes to CompleteAction. The field is
// idle (handler not registered) until the first tap, open until a reply
// says the keyboard closed or the input is complete, or until the field is
// disabled. Widths are the label font's advances at the label's size in
// the normal style; indices count code points. Main thread only.
class TouchInputField : public Engine::MonoBehaviour,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerDownHandler {
public:
    Engine::Ref<SystemInputField> m_InputField;
    Engine::Ref<Engine::Text> m_TextComp;
    Engine::Ref<Engine::GameObject> m_Cursor;
    float m_Offset = 30;

    void SetCompleteAction(std::function<void(const std::string&)> action) { m_CompleteAction = std::move(action); }
    bool showKeyBoard() const { return m_ShowKeyBoard; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void OnTap();
    void ShowKeyBoard();
    void OnReceiveKeyBoardMsg(const std::string& msg, int index, bool flag, bool complete);
    void Clear();
    // The right edge of the character under `pointerDownXpos` (from the field's origin).
    float GetCursonXpos(float pointerDownXpos) const;
    // The characters whose right edge lies at or left of the last press, from the left edge plus the offset.
    int GetCursonSelectIndex() const;
    // The width of the first `index` characters.
    float SetCursonByIndex(int index) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::u32string LabelText() const;
    float CharacterWidth(char32_t character) const;
    void PlaceCursor(float x);
    void HideCursor();
    // The first text index the label shows.
    int VisibleStart() const;
    // Leaves the touch pad's simple tap.
    void StopTaps();

    glm::vec3 m_HoverPos{0.0f};
    bool m_ShowKeyBoard = false;
    std::shared_ptr<IKeyboardHandler> m_Handler;
    std::function<void(const std::string&)> m_CompleteAction;
    Engine::Ref<TouchEventController> m_Touch;  // while subscribed to its simple tap
};

}  // namespace VadevFramework
