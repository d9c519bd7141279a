#include "engine/text/TextGenerator.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

float Advance(const TextGenerationSettings& settings, char32_t character) {
    const Font& font = settings.font ? *settings.font : *Font::Default();
    CharacterInfo info;
    font.GetCharacterInfo(character, info, settings.fontSize, settings.fontStyle);
    return info.advance;
}

}  // namespace

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const {
    float widest = 0;
    float run = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (c == '\n') {
            widest = std::max(widest, run);
            run = 0;
            continue;
        }
        run += Advance(settings, c);
    }
    return std::max(widest, run) * settings.scaleFactor;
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
    std::vector<char32_t> points = DecodeUtf8(text);
    const float lineHeight = static_cast<float>(settings.fontSize) * settings.lineSpacing;
    const float width = settings.generationExtents.x;
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    const float left = -width * settings.pivot.x;
    const float top = settings.generationExtents.y * (1 - settings.pivot.y);

    std::vector<float> advances(points.size());
    for (size_t i = 0; i < points.size(); ++i) advances[i] = points[i] == '\n' ? 0 : Advance(settings, points[i]);

    // Break points: each line is [start, end), the next starts at end.
    std::vector<size_t> starts{0};
    size_t start = 0;
    float run = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] == '\n') {
            starts.push_back(i + 1);
            start = i + 1;
            run = 0;
            continue;
        }
        if (wraps && i > start && run + advances[i] > width) {
            size_t breakAt = i;
            for (size_t j = i; j > start; --j)
                if (points[j - 1] == ' ') {
                    breakAt = j;
                    break;
                }
            starts.push_back(breakAt);
            start = breakAt;
            run = 0;
            for (size_t j = start; j < i; ++j) run += advances[j];
        }
        run += advances[i];
    }

    m_Characters.resize(points.size());
    for (size_t line = 0; line < starts.size(); ++line) {
        size_t end = line + 1 < starts.size() ? starts[line + 1] : points.size();
        float y = top - lineHeight * static_cast<float>(line);
        m_Lines.push_back({static_cast<int>(starts[line]), lineHeight, y});
        float x = left;
        for (size_t i = starts[line]; i < end; ++i) {
            m_Characters[i] = {{x, y}, advances[i]};
            x += advances[i];
        }
    }
}

}  // namespace Engine
