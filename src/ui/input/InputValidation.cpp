/*
 * Turns each typed character into the one to insert, or 0 to refuse it. Validate picks the rules
 * by mode: None and Alphanumeric are settled in its switch, while numbers, names and email
 * addresses go to the helpers above it. These judge the character against the text as it stands
 * before the insertion, and of them only the number rules look at the selection ends.
 */
#include "ui/input/InputValidation.h"

#include <algorithm>

namespace VadevFramework {
namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }
bool IsUpper(char32_t ch) { return ch >= U'A' && ch <= U'Z'; }
bool IsLower(char32_t ch) { return ch >= U'a' && ch <= U'z'; }
bool IsSpaceOrApostrophe(char32_t ch) { return ch == U' ' || ch == U'\''; }
// Letters beyond ASCII carry no case rules here: every code point from
// U+00C0 on (Latin letters with marks, other scripts) counts as a letter,
// except the two Latin-1 signs among them.
bool IsOtherLetter(char32_t ch) { return ch >= 0xC0 && ch != 0xD7 && ch != 0xF7; }

char32_t ValidateNumber(bool decimal, const std::u32string& text, int pos, char32_t ch, int anchor, int focus) {
    const bool startsWithDash = !text.empty() && text[0] == U'-';
    const bool dashFirst = pos == 0 && startsWithDash;
    // The minus counts as selected when one selection end is at 0 and the other beyond it. With
    // "-12" and the caret at 0 a digit is refused, since it would land before the minus; with 0 to
    // 3 selected it is taken.
    const bool dashSelected = startsWithDash && ((anchor == 0 && focus > 0) || (focus == 0 && anchor > 0));
    const bool atStart = anchor == 0 || focus == 0;
    if (dashFirst && !dashSelected) return 0;
    if (IsDigit(ch)) return ch;
    if (ch == U'-' && (pos == 0 || atStart)) return ch;
    if (ch == U'.' && decimal && text.find(U'.') == std::u32string::npos) return ch;
    return 0;
}

char32_t ValidateName(const std::u32string& text, int pos, char32_t ch) {
    // Positions outside the text read as 0, which is neither a space nor an apostrophe, so the
    // neighbour tests need no bounds checks at either end.
    const auto at = [&](int i) -> char32_t { return i >= 0 && i < static_cast<int>(text.size()) ? text[i] : 0; };
    const char32_t before = at(pos - 1);
    const char32_t here = at(pos);
    if (IsLower(ch) || IsUpper(ch) || IsOtherLetter(ch)) {
        // Case follows the preceding character: "john smith" typed in order becomes "John Smith",
        // and the D of "McD" becomes d. After an apostrophe either case stays as typed, so "O'B"
        // keeps its B.
        if (IsLower(ch) && (pos == 0 || before == U' ')) return ch - U'a' + U'A';
        if (IsUpper(ch) && pos > 0 && !IsSpaceOrApostrophe(before)) return ch - U'A' + U'a';
        return ch;
    }
    if (ch == U' ') return IsSpaceOrApostrophe(before) || IsSpaceOrApostrophe(here) ? 0 : ch;
    if (ch == U'\'') {
        if (text.find(U'\'') != std::u32string::npos) return 0;
        return IsSpaceOrApostrophe(before) || IsSpaceOrApostrophe(here) ? 0 : ch;
    }
    return 0;
}

char32_t ValidateEmail(const std::u32string& text, int pos, char32_t ch) {
    if (IsUpper(ch) || IsLower(ch) || IsDigit(ch)) return ch;
    if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
    if (InputValidation::kEmailSpecialCharacters.find(ch) != std::u32string_view::npos) return ch;
    if (ch == U'.') {
        // Must come before the clamps: with empty text, last would be -1 and std::clamp needs its
        // low bound not above its high one.
        if (text.empty()) return ch;
        const int last = static_cast<int>(text.size()) - 1;
        // Appending puts pos one past the end, so both reads fall back to the last character: for
        // "a." at pos 2 both give the dot and a second one is refused.
        const char32_t here = text[std::clamp(pos, 0, last)];
        const char32_t next = text[std::clamp(pos + 1, 0, last)];
        return here != U'.' && next != U'.' ? ch : 0;
    }
    return 0;
}

}  // namespace

char32_t InputValidation::Validate(CharacterValidation validation, const std::u32string& text, int pos, char32_t ch,
                                   int anchor, int focus) {
    switch (validation) {
        case CharacterValidation::None: return ch;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal:
            return ValidateNumber(validation == CharacterValidation::Decimal, text, pos, ch, anchor, focus);
        case CharacterValidation::Alphanumeric: return IsUpper(ch) || IsLower(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: return ValidateName(text, pos, ch);
        case CharacterValidation::EmailAddress: return ValidateEmail(text, pos, ch);
    }
    return 0;
}

}  // namespace VadevFramework
