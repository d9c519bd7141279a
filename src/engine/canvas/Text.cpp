#include "engine/canvas/Text.h"

#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/rendering/VertexHelper.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using TextureChanged = Delegate<void()>;

// The share of the spare room an anchor leaves before the text: across (0 left, 0.5 centre, 1 right), down (0 upper).
glm::vec2 AnchorShare(TextAnchor anchor) {
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

Text::~Text() { FollowFont(nullptr); }

void Text::SetFont(std::shared_ptr<const Font> font) {
    std::shared_ptr<const Font> chosen = font ? std::move(font) : Font::Default();
    if (chosen == m_Font) return;
    m_Font = std::move(chosen);
    if (m_FollowedFont) FollowFont(m_Font);
    SetVerticesDirty();
}

const Asset* Text::mainTexture() const { return m_Font ? m_Font->texture() : nullptr; }

void Text::OnEnable() {
    FollowFont(m_Font);
    Graphic::OnEnable();
}

void Text::OnDisable() {
    FollowFont(nullptr);
    Graphic::OnDisable();
}

void Text::FollowFont(const std::shared_ptr<const Font>& font) {
    const auto callback = TextureChanged::Bind<&Text::OnFontTextureChanged>(this);
    if (m_FollowedFont) m_FollowedFont->UnregisterTextureChangedCallback(callback);
    m_FollowedFont = font;
    if (m_FollowedFont) m_FollowedFont->RegisterTextureChangedCallback(callback);
}

bool Text::RequestGlyphs(int pixelSize) {
    const int rebuilds = m_Font->textureRebuilds();
    const std::vector<UIGlyphInfo>& glyphs = m_Generator.glyphs();
    m_GlyphImages.resize(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (!m_Font->RequestGlyph(glyphs[i].glyph, pixelSize, m_FontStyle, m_GlyphImages[i])) m_GlyphImages[i] = {};
    return m_Font->textureRebuilds() == rebuilds;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rect = rectTransform();
    if (!rect || !m_Font) return;
    const Rect r = rect->rect();
    const TextGenerationSettings settings = GetGenerationSettings(r.size());
    m_Generator.Populate(m_Text, settings);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(m_FontSize) * settings.scaleFactor));
    m_Populating = true;
    if (!RequestGlyphs(pixelSize)) RequestGlyphs(pixelSize);  // a second try in the cleared texture
    m_Populating = false;

    const std::vector<UILineInfo>& lines = m_Generator.lines();
    const std::vector<UICharInfo>& characters = m_Generator.characters();
    const glm::vec2 share = AnchorShare(m_Alignment);
    float height = 0;
    for (const UILineInfo& line : lines) height += line.height;
    const float down = (r.height - height) * share.y;
    // How far a line moves right: its share of the room its characters leave (the spaces it ends with aside).
    const std::vector<char32_t> points = DecodeUtf8(m_Text);
    const auto across = [&](size_t line) {
        const size_t start = static_cast<size_t>(lines[line].startCharIdx);
        size_t end = line + 1 < lines.size() ? static_cast<size_t>(lines[line + 1].startCharIdx) : characters.size();
        while (end > start && (points[end - 1] == ' ' || points[end - 1] == '\n')) --end;
        float width = 0;
        for (size_t i = start; i < end; ++i) width += characters[i].charWidth;
        return (r.width - width) * share.x;
    };

    const Texture2D* texture = m_Font->texture();
    const glm::vec2 texel{1.0f / static_cast<float>(texture->width()), 1.0f / static_cast<float>(texture->height())};
    const float toUnits = 1.0f / settings.scaleFactor;
    const std::vector<UIGlyphInfo>& glyphs = m_Generator.glyphs();
    size_t line = 0;
    float shift = lines.empty() ? 0 : across(0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphImage& image = m_GlyphImages[i];
        if (image.size.x <= 0 || image.size.y <= 0) continue;
        while (line + 1 < lines.size() && glyphs[i].charIdx >= lines[line + 1].startCharIdx) shift = across(++line);
        const glm::vec2 topLeft = glyphs[i].origin + glm::vec2(shift, -down) + glm::vec2(image.bearing) * toUnits;
        const glm::vec2 low{topLeft.x, topLeft.y - static_cast<float>(image.size.y) * toUnits};
        const glm::vec2 high{topLeft.x + static_cast<float>(image.size.x) * toUnits, topLeft.y};
        const glm::vec2 uvLow{static_cast<float>(image.position.x) * texel.x,
                              1 - static_cast<float>(image.position.y + image.size.y) * texel.y};
        const glm::vec2 uvHigh{static_cast<float>(image.position.x + image.size.x) * texel.x,
                               1 - static_cast<float>(image.position.y) * texel.y};
        vh.AddUIVertexQuad({MakeVertex(low, uvLow), MakeVertex({low.x, high.y}, {uvLow.x, uvHigh.y}),
                            MakeVertex(high, uvHigh), MakeVertex({high.x, low.y}, {uvHigh.x, uvLow.y})});
    }
}

}  // namespace Engine
