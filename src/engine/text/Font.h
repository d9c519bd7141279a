#pragma once

#include <memory>
#include <string>

#include "engine/text/FontStyle.h"

namespace Engine {

// What a font says of one character at a size and style.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0;  // how far the pen moves past it, in pixels
};

// A font with table-driven advances, so that text measures the same on
// every machine: each character's advance is a fixed share of the font size
// (its "em" share), bold adds a tenth, italic changes nothing. The table:
// narrow punctuation and i, j, l 0.25; f, r, t 0.33; space 0.28; m and w
// 0.83; M and W 0.9; other lower-case letters 0.5; other capitals 0.67;
// digits 0.55; other printable ASCII 0.5; ideographs, kana and full-width
// forms 1.0; other printable characters 0.5. Control characters (line
// feed, tab, ...) are not in the font: they advance by nothing. Fonts are
// shared and immutable; any thread.
class Font {
public:
    explicit Font(std::string name) : m_Name(std::move(name)) {}

    // The font labels have unless given another.
    static const std::shared_ptr<const Font>& Default();

    const std::string& name() const { return m_Name; }
    bool HasCharacter(char32_t character) const;
    // False (and a zero advance) for a character the font lacks, or a size
    // of 0 or below.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const;
    // The advance share of the font size.
    static float EmShare(char32_t character);

private:
    std::string m_Name;
};

}  // namespace Engine
