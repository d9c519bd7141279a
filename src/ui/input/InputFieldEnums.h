#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// The settings of a text field (SystemInputField): what it holds, how it is
// typed into and how it ends an edit.
NIMBO_ENUM(ContentType, int, Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
           Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9)
NIMBO_ENUM(InputType, int, Standard = 0, AutoCorrect = 1, Password = 2)
NIMBO_ENUM(CharacterValidation, int, None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5)
NIMBO_ENUM(LineType, int, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2)
NIMBO_ENUM(EditState, int, Continue = 0, Finish = 1)

}  // namespace VadevFramework
