#pragma once

#include <string>

#include "engine/base/EnumReflection.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/TextGenerator.h"

namespace Engine {

// Where a text sits in its rectangle.
NIMBO_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

// A UI text label: its text, font size and alignment; its colour is the
// graphic's. Its font, style, wrap modes and line spacing lay it out
// (TextGenerator); pixelsPerUnit is 1 (labels are measured in their own
// units). Main thread only.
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

    const std::shared_ptr<const Font>& font() const { return m_Font; }
    // A null font is the default font.
    void SetFont(std::shared_ptr<const Font> font) { m_Font = font ? std::move(font) : Font::Default(); }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { m_FontStyle = style; }
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_HorizontalOverflow = mode; }
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_VerticalOverflow = mode; }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    float pixelsPerUnit() const { return 1; }
    // The settings that lay the label out in a box of `extents`.
    TextGenerationSettings GetGenerationSettings(glm::vec2 extents) const {
        RectTransform* rect = rectTransform();
        return {m_Font,
                m_FontSize,
                m_FontStyle,
                m_LineSpacing,
                extents,
                rect ? rect->pivot() : glm::vec2(0.5f),
                m_HorizontalOverflow,
                m_VerticalOverflow,
                pixelsPerUnit()};
    }
    TextGenerator& cachedTextGenerator() const { return m_Generator; }
    TextGenerator& cachedTextGeneratorForLayout() const { return m_LayoutGenerator; }
    // The width of the text on unbounded lines, in label units.
    float preferredWidth() const {
        return m_LayoutGenerator.GetPreferredWidth(m_Text, GetGenerationSettings(glm::vec2(0.0f))) / pixelsPerUnit();
    }

protected:
    // One quad per glyph that is not a space, each fontSize square, laid out
    // in one line from the rectangle's left edge, centred vertically.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string m_Text;
    int m_FontSize = 14;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    std::shared_ptr<const Font> m_Font = Font::Default();
    FontStyle m_FontStyle = FontStyle::Normal;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1;
    mutable TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
};

}  // namespace Engine
