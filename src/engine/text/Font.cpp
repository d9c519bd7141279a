#include "engine/text/Font.h"

#include <string_view>

namespace Engine {
namespace {

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsIn(char32_t c, std::string_view set) { return c < 0x80 && set.find(static_cast<char>(c)) != set.npos; }

}  // namespace

const std::shared_ptr<const Font>& Font::Default() {
    static const std::shared_ptr<const Font> font = std::make_shared<const Font>("Arial");
    return font;
}

bool Font::HasCharacter(char32_t c) const { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

float Font::EmShare(char32_t c) {
    if (c == ' ') return 0.28f;
    if (IsIn(c, ".,:;'!|ijl")) return 0.25f;
    if (IsIn(c, "frt")) return 0.33f;
    if (IsIn(c, "mw")) return 0.83f;
    if (IsIn(c, "MW")) return 0.9f;
    if (c >= 'a' && c <= 'z') return 0.5f;
    if (c >= 'A' && c <= 'Z') return 0.67f;
    if (c >= '0' && c <= '9') return 0.55f;
    if (IsWide(c)) return 1.0f;
    return 0.5f;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const {
    info = CharacterInfo{character, size, style, 0};
    if (size <= 0 || !HasCharacter(character)) return false;
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    info.advance = EmShare(character) * static_cast<float>(size) * (bold ? 1.1f : 1.0f);
    return true;
}

}  // namespace Engine
