/*
 * Fits a string into a fixed number of label lines, working on the original text so that a
 * repeated call never cuts an already cut one. ShowLimit first compares the total width with the
 * room available, and only a text that fails this is split by character advances into textLineArr.
 */
#include "ui/text/LimitText.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/text/Utf8.h"

namespace VadevFramework {
namespace {

// Drops the last code point of a UTF-8 text.
void DropLast(std::string& text) {
    // Steps back over continuation bytes, then erases the lead byte too: "aé" is 61 C3 A9, so the
    // erase starts at index 1 and leaves "a". Empty text stays empty.
    size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) --at;
    text.erase(at > 0 ? at - 1 : 0);
}

}  // namespace

void LimitText::Awake() {
    m_Text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    // Sizes textLineArr for the current count; ShowLimit indexes it and takes its back, so it must
    // hold at least one line.
    SetLineCount(m_LineCount);
}

void LimitText::SetLineCount(int count) {
    m_LineCount = std::max(count, 1);
    textLineArr.assign(static_cast<size_t>(m_LineCount), std::string());
}

float LimitText::PreferredWidth(const Engine::TextGenerator& generator, const std::string& content,
                                const Engine::TextGenerationSettings& settings) const {
    const Engine::Text* text = m_Text.Get();
    return generator.GetPreferredWidth(content, settings) / (text ? text->pixelsPerUnit() : 1);
}

void LimitText::DoReset() {
    if (Engine::Text* text = m_Text.Get()) text->SetText(m_OriginText);
}

void LimitText::ShowLimit(const std::function<void(bool)>& onLimit) {
    Engine::Text* text = m_Text.Get();
    if (!text || m_OriginText.empty()) {
        if (onLimit) onLimit(false);
        return;
    }
    Engine::RectTransform* rect = text->rectTransform();
    glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0.0f);
    float width = size.x;
    Engine::TextGenerationSettings settings = text->GetGenerationSettings(size);
    Engine::TextGenerator& generator = text->cachedTextGeneratorForLayout();
    float preferred = PreferredWidth(generator, m_OriginText, settings);
    // The report is about one line, not m_LineCount: with width 100, preferred width 150 and two
    // lines it says true, yet the whole text is shown because 1.5 is within 2.
    if (onLimit) onLimit(width < preferred);
    if (preferred / width <= static_cast<float>(m_LineCount)) {
        text->SetText(m_OriginText);
        return;
    }

    for (std::string& line : textLineArr) line.clear();
    size_t line = 1;
    float run = 0;
    const Engine::Font& font = *text->font();
    for (char32_t character : Engine::DecodeUtf8(m_OriginText)) {
        Engine::CharacterInfo info;
        font.GetCharacterInfo(character, info, text->fontSize(), text->fontStyle());
        run += info.advance;
        if (run <= width) {
            textLineArr[line - 1] += Engine::EncodeUtf8(character);
        } else if (line + 1 <= textLineArr.size()) {
            ++line;
            // The character that overflowed opens the next line, so its advance is the new line's
            // starting width.
            textLineArr[line - 1] = "\n" + Engine::EncodeUtf8(character);
            run = info.advance;
        } else {
            std::string& last = textLineArr.back();
            std::string candidate = last + "...";
            // The generator measures the last line together with the dots; the loop also ends once
            // no characters are left to drop.
            while (PreferredWidth(generator, candidate, settings) > width && !last.empty()) {
                DropLast(last);
                candidate = last + "...";
            }
            std::string shown;
            for (size_t i = 0; i + 1 < textLineArr.size(); ++i) shown += textLineArr[i];
            text->SetText(shown + candidate);
            return;
        }
    }
    // Reached when the character advances fit the lines after all, so nothing is cut.
    text->SetText(m_OriginText);
}

}  // namespace VadevFramework
