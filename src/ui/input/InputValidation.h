#pragma once

#include <string>

#include "ui/input/InputFieldEnums.h"

namespace VadevFramework {

// The built-in character validation of a text field: whether the character
// `ch`, typed at position `pos` of `text`, is taken (its value, or the case
// a name calls for) or refused (0). `anchor` and `focus` are the field's
// selection ends, which decide where a leading minus may go. Positions count
// code points. Stateless.
class InputValidation {
public:
    InputValidation() = delete;

    static constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

    static char32_t Validate(CharacterValidation validation, const std::u32string& text, int pos, char32_t ch,
                             int anchor, int focus);
};

}  // namespace VadevFramework
