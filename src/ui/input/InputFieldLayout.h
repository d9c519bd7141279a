#pragma once

#include <glm/vec2.hpp>

#include "engine/text/TextGenerator.h"

namespace VadevFramework {

// The text field's reading of a laid-out text (positions count code
// points): which characters fit the label around the caret, which
// character a point of the label falls on, and where the caret goes a line
// up or down. Stateless.
class InputFieldLayout {
public:
    InputFieldLayout() = delete;

    struct Range {
        int start = 0;
        int end = 0;
    };

    // The characters of one line shown around `caret`, starting from the
    // range shown before, within `width`.
    static Range FitSingleLine(const Engine::TextGenerator& gen, int caret, Range shown, float width);
    // The whole lines shown around `caret` within `height`.
    static Range FitMultiLine(const Engine::TextGenerator& gen, int caret, Range shown, float height);
    // The character at `point` (label units) of the laid-out text: the first
    // one on the point's line whose left edge is nearer than its right edge,
    // else the line's end.
    static int CharacterIndexAt(const Engine::TextGenerator& gen, glm::vec2 point, bool multiLine, float pixelsPerUnit);
    // The first character on the line above whose left edge is at or right
    // of the character at `pos`, else that line's end; 0 from the first line.
    static int LineUpIndex(const Engine::TextGenerator& gen, int pos);
    // The same on the line below; `textLength` from the last line.
    static int LineDownIndex(const Engine::TextGenerator& gen, int pos, int textLength);

    static int LineOf(const Engine::TextGenerator& gen, int pos);
    // The index past the line's last character.
    static int LineEnd(const Engine::TextGenerator& gen, int line);
};

}  // namespace VadevFramework
