#pragma once

#include <string>

#include "engine/base/EnumReflection.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

// Where a text sits in its rectangle.
NIMBO_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

// A UI text label: its text, font size and alignment; its colour is the
// graphic's. Main thread only.
class Text : public Graphic {
public:
    Text() = default;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) {
        m_Text = std::move(text);
        SetVerticesDirty();
    }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }

protected:
    // One quad per glyph that is not a space, each fontSize square, laid out
    // in one line from the rectangle's left edge, centred vertically.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string m_Text;
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
