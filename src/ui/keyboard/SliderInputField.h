#pragma once

#include "ui/input/SystemInputField.h"

namespace KeyboardModule {

// The in-world keyboard's own text line: losing the UI selection changes
// nothing, and every move of its focus (a press, a drag, an arrow key, a new
// text) collapses the selection onto the new position through the
// keyboard's UpdateCaretPosition, so the keyboard reports it. Main thread
// only.
class SliderInputField : public VadevFramework::SystemInputField {
public:
    void SetCaretSelectPositionInternal(int value) override;
    void OnDeselect(Engine::BaseEventData&) override {}

protected:
    void OnFocusLost() override {}
};

}  // namespace KeyboardModule
