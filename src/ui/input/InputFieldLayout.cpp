/*
 * Turns the line and character records of a TextGenerator into caret and scroll positions for a
 * text field. The two Fit functions start from the range shown before and shift it to keep the
 * caret in view. Hit testing and the moves up and down build on LineOf, LineStart and LineEnd,
 * which must agree on where one line stops and the next begins. Vertical values fall from line to
 * line, so a bottom is a top minus a height.
 */
#include "ui/input/InputFieldLayout.h"

#include <algorithm>

namespace VadevFramework {
namespace {

// An index outside the laid-out characters counts as zero width.
float Width(const Engine::TextGenerator& gen, int index) {
    return index >= 0 && index < gen.characterCount() ? gen.characters()[static_cast<size_t>(index)].charWidth : 0;
}

// A line's bottom; the last line's takes its leading back.
float Bottom(const Engine::TextGenerator& gen, int line) {
    const Engine::UILineInfo& info = gen.lines()[static_cast<size_t>(line)];
    float bottom = info.topY - info.height;
    if (line == gen.lineCount() - 1) bottom += info.leading;
    return bottom;
}

// Clamps the line into range, which needs at least one line; callers return early when there is
// none.
int LineStart(const Engine::TextGenerator& gen, int line) {
    return gen.lines()[static_cast<size_t>(std::clamp(line, 0, gen.lineCount() - 1))].startCharIdx;
}

}  // namespace

int InputFieldLayout::LineOf(const Engine::TextGenerator& gen, int pos) {
    for (int i = 0; i + 1 < gen.lineCount(); ++i)
        if (gen.lines()[static_cast<size_t>(i + 1)].startCharIdx > pos) return i;
    return std::max(0, gen.lineCount() - 1);
}

int InputFieldLayout::LineEnd(const Engine::TextGenerator& gen, int line) {
    line = std::max(line, 0);
    if (line + 1 < gen.lineCount()) return gen.lines()[static_cast<size_t>(line + 1)].startCharIdx - 1;
    return gen.characterCountVisible();
}

InputFieldLayout::Range InputFieldLayout::FitSingleLine(const Engine::TextGenerator& gen, int caret, Range shown,
                                                        float width) {
    const int visible = gen.characterCountVisible();
    Range range = shown;
    range.end = std::min(range.end, visible);
    float used = 0;
    // The caret is past the right edge, or on it in a scrolled text, so the range is measured
    // leftward from the caret. With characters 10 wide, a width of 30, a shown range of 0 to 3 and
    // the caret at 5, the result is 2 to 5.
    if (caret > range.end || (caret == range.end && range.start > 0)) {
        range.end = caret;
        for (range.start = range.end - 1; range.start >= 0; --range.start) {
            if (used + Width(gen, range.start) > width) break;
            used += Width(gen, range.start);
        }
        // The loop stops on the character that did not fit, or on -1, so the start is one further.
        ++range.start;
    } else {
        // The start stays put unless the caret lies left of it; the end is then measured anew.
        range.start = std::min(range.start, caret);
        range.end = range.start;
    }
    // Fills the room that is left to the right; used still holds the width taken up by the
    // leftward pass.
    for (; range.end < visible; ++range.end) {
        used += Width(gen, range.end);
        if (used > width) break;
    }
    return range;
}

InputFieldLayout::Range InputFieldLayout::FitMultiLine(const Engine::TextGenerator& gen, int caret, Range shown,
                                                       float height) {
    if (gen.lineCount() == 0) return {0, 0};
    const auto top = [&](int line) { return gen.lines()[static_cast<size_t>(line)].topY; };
    const int caretLine = LineOf(gen, caret);
    Range range = shown;
    if (caret > range.end) {
        range.end = LineEnd(gen, caretLine);
        const float bottom = Bottom(gen, caretLine);
        int startLine = caretLine;
        while (startLine > 0 && top(startLine - 1) - bottom <= height) --startLine;
        range.start = LineStart(gen, startLine);
        return range;
    }
    if (caret < range.start) range.start = LineStart(gen, caretLine);
    int startLine = LineOf(gen, range.start);
    int endLine = startLine;
    const float startTop = top(startLine);
    float bottom = Bottom(gen, endLine);
    // Grows downward from the kept top line, which is shown even if it alone exceeds the height.
    while (endLine < gen.lineCount() - 1) {
        const float nextBottom = Bottom(gen, endLine + 1);
        if (startTop - nextBottom > height) break;
        bottom = nextBottom;
        ++endLine;
    }
    // The end is settled before the start moves: when the text runs out before the height is
    // filled, the loop below uses the spare room for lines above.
    range.end = LineEnd(gen, endLine);
    while (startLine > 0 && top(startLine - 1) - bottom <= height) --startLine;
    range.start = LineStart(gen, startLine);
    return range;
}

int InputFieldLayout::CharacterIndexAt(const Engine::TextGenerator& gen, glm::vec2 point, bool multiLine,
                                       float pixelsPerUnit) {
    if (gen.lineCount() == 0) return 0;
    int line = 0;
    if (multiLine) {
        const float y = point.y * pixelsPerUnit;
        float lastBottom = 0;
        // Stays at the line count if the point is below every line, which later yields the end of
        // the visible text.
        line = gen.lineCount();
        for (int i = 0; i < gen.lineCount(); ++i) {
            const Engine::UILineInfo& info = gen.lines()[static_cast<size_t>(i)];
            const float bottom = info.topY - info.height;
            if (y > info.topY) {
                // The point is in the gap above line i and goes to the nearer line. With the
                // previous bottom at -16 and this top at -20 the middle is -18, so -17 picks line
                // i - 1. Above the first line this can give -1, which becomes index 0.
                line = y > info.topY - 0.5f * (info.topY - lastBottom) ? i - 1 : i;
                break;
            }
            if (y > bottom) {
                line = i;
                break;
            }
            lastBottom = bottom;
        }
    }
    if (line < 0) return 0;
    if (line >= gen.lineCount()) return gen.characterCountVisible();
    const int end = LineEnd(gen, line);
    for (int i = LineStart(gen, line); i < end && i < gen.characterCountVisible(); ++i) {
        const Engine::UICharInfo& info = gen.characters()[static_cast<size_t>(i)];
        const float left = info.cursorPos.x / pixelsPerUnit;
        const float right = left + info.charWidth / pixelsPerUnit;
        // For a character from 10 to 20, a point at 14 returns it and a point at 16 moves on to
        // the next, so the caret lands on the nearer side.
        if (point.x - left < right - point.x) return i;
    }
    return end;
}

int InputFieldLayout::LineUpIndex(const Engine::TextGenerator& gen, int pos) {
    if (pos < 0 || pos >= gen.characterCount()) return 0;
    const int line = LineOf(gen, pos);
    if (line <= 0) return 0;
    const float x = gen.characters()[static_cast<size_t>(pos)].cursorPos.x;
    // The last position still on the line above, used when that line is too short to reach x.
    const int end = LineStart(gen, line) - 1;
    for (int i = LineStart(gen, line - 1); i < end; ++i)
        if (gen.characters()[static_cast<size_t>(i)].cursorPos.x >= x) return i;
    return end;
}

int InputFieldLayout::LineDownIndex(const Engine::TextGenerator& gen, int pos, int textLength) {
    // A caret behind the last visible character has no line below to go to, so it jumps to the end
    // of the text.
    if (pos < 0 || pos >= gen.characterCountVisible()) return textLength;
    const int line = LineOf(gen, pos);
    if (line + 1 >= gen.lineCount()) return textLength;
    const float x = gen.characters()[static_cast<size_t>(pos)].cursorPos.x;
    const int end = LineEnd(gen, line + 1);
    for (int i = LineStart(gen, line + 1); i < end; ++i)
        if (gen.characters()[static_cast<size_t>(i)].cursorPos.x >= x) return i;
    return end;
}

}  // namespace VadevFramework
