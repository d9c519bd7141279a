#pragma once

namespace Nimbo {

// The current language as the language tables number it: the localised
// "LanguageEnum" read as an integer (0 when it does not read as one).
class LanguageEnum {
public:
    LanguageEnum() = delete;
    static int Value();
};

}  // namespace Nimbo
