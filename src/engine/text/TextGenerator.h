#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/TextGenerationSettings.h"

namespace Engine {

// One laid-out character: the left of its cell and the top of its line (in
// label units, from the box's pivot), and its advance.
struct UICharInfo {
    glm::vec2 cursorPos{0.0f};
    float charWidth = 0;
};

// One laid-out line: the index of its first character, its height, the
// top of the line and the leading (the space above the next line that the
// height includes; 0: lines are set solid).
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0;
    float topY = 0;
    float leading = 0;
};

// One laid-out glyph: the font's glyph (0: nothing to draw), the character
// it came from, its pen on the baseline plus its offset (in label units,
// from the box's pivot, y up) and its advance.
struct UIGlyphInfo {
    std::uint32_t glyph = 0;
    int charIdx = 0;
    glm::vec2 origin{0.0f};
    float advance = 0;
};

// Lays a text out as the labels draw it, from the font's shaped lines:
// each hard line (up to a line feed) is shaped on its own, and a
// character's advance is the advance of its glyphs, kerning with the next
// character included (a wrapped line keeps its last character's kerning).
// Characters are code points of the UTF-8 text, counted from 0; a line feed
// ends a line (it is a character of the line it ends, advancing nothing).
// With the horizontal overflow Wrap and a box width above 0, a line that
// would pass the box breaks after its last space, or before the character
// that does not fit when it has no space (a line holds one character at
// least). Line height = font size x line spacing; lines go down from the
// box's top, characters right from its left; a line's baseline lies
// Font::Ascent under its top. Main thread only (one generator per label).
class TextGenerator {
public:
    // The width of the widest line of `text` on unbounded lines, in pixels
    // (label units x the scale factor).
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const;
    // The height of the lines of `text` laid out in the box, in pixels.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Lays `text` out; the lines and characters below are its.
    void Populate(std::string_view text, const TextGenerationSettings& settings);
    int lineCount() const { return static_cast<int>(m_Lines.size()); }
    int characterCount() const { return static_cast<int>(m_Characters.size()); }
    // The characters laid out (every character is: a line holds what the box does not cut).
    int characterCountVisible() const { return characterCount(); }
    const std::vector<UILineInfo>& lines() const { return m_Lines; }
    const std::vector<UICharInfo>& characters() const { return m_Characters; }
    // The glyphs of the last Populate, in the order the pen passes them.
    const std::vector<UIGlyphInfo>& glyphs() const { return m_Glyphs; }

private:
    void ShapeHardLine(std::span<const char32_t> line, const TextGenerationSettings& settings, size_t first);

    std::vector<UILineInfo> m_Lines;
    std::vector<UICharInfo> m_Characters;
    std::vector<UIGlyphInfo> m_Glyphs;
    std::vector<float> m_Advances;
    std::vector<ShapedGlyph> m_Shaped;
};

}  // namespace Engine
