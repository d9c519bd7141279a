/*
 * Turns a text into positioned lines, characters and glyphs. Populate decodes it, has
 * ShapeHardLine collect glyphs and sum advances per character, chooses the line starts from those
 * advances, places the characters, and last moves each glyph to its character's cell. Shaping
 * comes before wrapping, so a wrapped line is never shaped again. The results live in members that
 * the next Populate replaces; GetPreferredHeight runs Populate too, while GetPreferredWidth works
 * in local buffers and leaves them alone.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <span>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

const Font& FontOf(const TextGenerationSettings& settings) { return settings.font ? *settings.font : *Font::Default(); }

// The end of the hard line (up to the next line feed, or the text's end) that starts at `start`.
size_t HardLineEnd(const std::vector<char32_t>& points, size_t start) {
    return static_cast<size_t>(std::find(points.begin() + static_cast<std::ptrdiff_t>(start), points.end(), U'\n') -
                               points.begin());
}

}  // namespace

// Shapes one hard line and adds its glyphs to the whole text's results. The font counts characters
// from the start of the span, so `first` turns them into indices of the text. m_Advances must
// already be sized and zeroed, because glyphs that share a character add up there. The stored
// origin is only the glyph's offset until Populate adds the pen.
void TextGenerator::ShapeHardLine(std::span<const char32_t> line, const TextGenerationSettings& settings,
                                  size_t first) {
    FontOf(settings).Shape(line, settings.fontSize, settings.fontStyle, m_Shaped);
    for (const ShapedGlyph& glyph : m_Shaped) {
        const size_t character = first + static_cast<size_t>(glyph.character);
        m_Advances[character] += glyph.advance;
        m_Glyphs.push_back({glyph.glyph, static_cast<int>(character), glyph.offset, glyph.advance});
    }
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const {
    const std::vector<char32_t> points = DecodeUtf8(text);
    std::vector<ShapedGlyph> shaped;
    float widest = 0;
    // The <= lets an empty text, or the empty line after a final line feed, be measured as a line
    // of width 0. The loop still ends, since start becomes size + 1 after the last line.
    for (size_t start = 0; start <= points.size();) {
        const size_t end = HardLineEnd(points, start);
        FontOf(settings).Shape(std::span(points).subspan(start, end - start), settings.fontSize, settings.fontStyle,
                               shaped);
        float run = 0;
        for (const ShapedGlyph& glyph : shaped) run += glyph.advance;
        widest = std::max(widest, run);
        start = end + 1;
    }
    return widest * settings.scaleFactor;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Populate(text, settings);
    float height = 0;
    for (const UILineInfo& line : m_Lines) height += line.height;
    return height * settings.scaleFactor;
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    m_Lines.clear();
    m_Characters.clear();
    m_Glyphs.clear();
    const std::vector<char32_t> points = DecodeUtf8(text);
    const float lineHeight = static_cast<float>(settings.fontSize) * settings.lineSpacing;
    const float width = settings.generationExtents.x;
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    // The origin is the pivot: a 200 x 100 box with pivot (0.5, 0.5) has its left at -100 and its
    // top at 50.
    const float left = -width * settings.pivot.x;
    const float top = settings.generationExtents.y * (1 - settings.pivot.y);

    // Each hard line shaped on its own: a character's advance is its glyphs' (kerning included).
    m_Advances.assign(points.size(), 0.0f);
    for (size_t start = 0; start < points.size();) {
        const size_t end = HardLineEnd(points, start);
        ShapeHardLine(std::span(points).subspan(start, end - start), settings, start);
        start = end + 1;
    }

    // Break points: each line is [start, end), the next starts at end.
    std::vector<size_t> starts{0};
    size_t start = 0;
    float run = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] == '\n') {
            // A final line feed opens an empty last line: "ab\n" gives the starts 0 and 3.
            starts.push_back(i + 1);
            start = i + 1;
            run = 0;
            continue;
        }
        // The test i > start keeps at least one character on a line, however narrow the box. With
        // width 50 and advances of 10, "aaa bbbb" overflows at i = 5; the search back finds the
        // space at 3, so the next line starts at 4 and run restarts at 10, the advance of
        // character 4.
        if (wraps && i > start && run + m_Advances[i] > width) {
            size_t breakAt = i;
            for (size_t j = i; j > start; --j)
                if (points[j - 1] == ' ') {
                    breakAt = j;
                    break;
                }
            starts.push_back(breakAt);
            start = breakAt;
            run = 0;
            for (size_t j = start; j < i; ++j) run += m_Advances[j];
        }
        run += m_Advances[i];
    }

    m_Characters.resize(points.size());
    for (size_t line = 0; line < starts.size(); ++line) {
        size_t end = line + 1 < starts.size() ? starts[line + 1] : points.size();
        float y = top - lineHeight * static_cast<float>(line);
        m_Lines.push_back({static_cast<int>(starts[line]), lineHeight, y});
        float x = left;
        for (size_t i = starts[line]; i < end; ++i) {
            m_Characters[i] = {{x, y}, m_Advances[i]};
            x += m_Advances[i];
        }
    }

    // Each glyph's pen: its character's cell, past the glyphs of that character before it.
    const float ascent = FontOf(settings).Ascent(settings.fontSize);
    // No glyph has this index, so the first glyph always sets the pen.
    size_t previous = points.size();
    float pen = 0;
    for (UIGlyphInfo& glyph : m_Glyphs) {
        const size_t character = static_cast<size_t>(glyph.charIdx);
        // Starting again from the cell at each new character carries glyphs onto their wrapped
        // lines. Further glyphs of the same character follow on from the pen.
        if (character != previous) pen = m_Characters[character].cursorPos.x;
        previous = character;
        glyph.origin += glm::vec2(pen, m_Characters[character].cursorPos.y - ascent);
        pen += glyph.advance;
    }
}

}  // namespace Engine
