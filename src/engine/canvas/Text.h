#pragma once

#include <string>
#include <vector>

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
// units). It is drawn from its font's glyph texture, one quad per glyph;
// while enabled it follows that texture's changes (a growth rebuilds its
// mesh at the next end of frame). Main thread only.
class Text : public Graphic {
public:
    Text() = default;
    ~Text() override;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) {
        m_Text = std::move(text);
        SetVerticesDirty();
    }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Change(m_FontSize, size); }
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { Change(m_Alignment, alignment); }

    const std::shared_ptr<const Font>& font() const { return m_Font; }
    // A null font is the default font.
    void SetFont(std::shared_ptr<const Font> font);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { Change(m_FontStyle, style); }
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(m_HorizontalOverflow, mode); }
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Change(m_VerticalOverflow, mode); }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { Change(m_LineSpacing, spacing); }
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

    // The font's glyph texture.
    const Asset* mainTexture() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // One quad per drawn glyph (a space has none), laid out by
    // cachedTextGenerator() in the rectangle and placed by the alignment
    // (each line along the width without the spaces it ends with, the lines
    // together along the height), with uv0 on the glyph's picture in the
    // font's texture (v = 0 at the texture's bottom row) and the graphic's
    // colour.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    void FollowFont(const std::shared_ptr<const Font>& font);
    // A change this label's own glyph requests made needs no new mesh: it computes its uvs after them.
    void OnFontTextureChanged() {
        if (!m_Populating) SetVerticesDirty();
    }
    // Requests every glyph of the generator's layout at `pixelSize`; false
    // when the texture was cleared meanwhile (places requested before are gone).
    bool RequestGlyphs(int pixelSize);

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
    std::shared_ptr<const Font> m_FollowedFont;  // the font whose texture changes it follows while enabled
    std::vector<GlyphImage> m_GlyphImages;
    bool m_Populating = false;
};

}  // namespace Engine
