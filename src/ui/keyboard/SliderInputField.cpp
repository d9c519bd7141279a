/*
 * Stores the moved position first, because the keyboard is then given the field's own
 * selectionFocusPosition().
 */
#include "ui/keyboard/SliderInputField.h"

#include "ui/keyboard/Keyboard.h"

namespace KeyboardModule {

void SliderInputField::SetCaretSelectPositionInternal(int value) {
    StoreCaretSelectPosition(value);
    Keyboard::Instance().UpdateCaretPosition(selectionFocusPosition());
}

}  // namespace KeyboardModule
