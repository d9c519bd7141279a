/*
 * Checks the mesh a label builds and the glyph texture it shares with other labels of the same
 * font. The layout tests rebuild a label, take the bounds of its vertices and compare them with
 * its rectangle and preferred width, within a small allowance for bearings and rounding. The font
 * tests watch the glyph count and the texture: known characters must add nothing, while growth
 * must mark the other enabled labels for a rebuild. Setters only change the label, so Rebuild has
 * to run before the mesh is read.
 */
#include "engine/canvas/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// The bounds of a mesh's vertices.
struct Extent {
    // The bounds start inside out, so the first vertex replaces both corners. An empty mesh leaves
    // low above high.
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
};

Extent ExtentOf(const std::vector<UIVertex>& vertices) {
    Extent extent;
    for (const UIVertex& vertex : vertices) {
        extent.low = glm::min(extent.low, glm::vec2(vertex.position));
        extent.high = glm::max(extent.high, glm::vec2(vertex.position));
    }
    return extent;
}

class TextTest : public NimboTest::EngineTest {
protected:
    Text* MakeLabel(const std::string& content, glm::vec2 size = {400, 100}) {
        Text* label = GameObject::Create<RectTransform>("Label")->AddComponent<Text>();
        static_cast<RectTransform*>(label->transform())->SetSizeDelta(size);
        label->SetFontSize(kSize);
        label->SetText(content);
        return label;
    }

    static constexpr int kSize = 20;
    // How far a glyph's picture may stand off its cell: its side bearings.
    static constexpr float kBearing = kSize * 0.15f;
    // A glyph's picture rounds its outline's bounds out to whole pixels.
    static constexpr float kRounding = 1.05f;
};

TEST_F(TextTest, DrawsOneQuadPerVisibleGlyphAcrossThePreferredWidth) {
    Text* label = MakeLabel("Hello World");
    label->SetColor({1, 0, 0, 1});
    label->Rebuild();
    // A glyph's quad is two triangles of three vertices each, hence the factor of 6 here and in
    // the tests below.
    const std::vector<UIVertex>& mesh = label->meshVertices();
    EXPECT_EQ(mesh.size(), 10u * 6);  // the space draws nothing
    const Extent extent = ExtentOf(mesh);
    const Rect rect = label->rectTransform()->rect();
    EXPECT_NEAR(extent.low.x, rect.xMin(), kBearing);
    EXPECT_NEAR(extent.high.x, rect.xMin() + label->preferredWidth(), kBearing);
    EXPECT_LE(extent.high.y, rect.yMax() + kRounding);
    // Heights grow upwards: the only line hangs from the rectangle's top edge and reaches one font
    // size down.
    EXPECT_GE(extent.low.y, rect.yMax() - kSize - kRounding);
    EXPECT_EQ(label->mainTexture(), label->font()->texture());
    for (const UIVertex& vertex : mesh) {
        EXPECT_EQ(vertex.color, (Color{1, 0, 0, 1}));
        EXPECT_GE(vertex.uv0.x, 0);
        EXPECT_LE(vertex.uv0.x, 1);
        EXPECT_GE(vertex.uv0.y, 0);
        EXPECT_LE(vertex.uv0.y, 1);
    }
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float centreX;  // of the line, as a share of the room: 0 left, 1 right
        float lineTop;  // the line's top, as a share of the room: 0 upper, 1 lower
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperCenter, 0.5f, 0}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerLeft, 0, 1},      {TextAnchor::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        Text* label = MakeLabel("\u8BBE\u7F6E Wi-Fi");
        label->SetAlignment(c.anchor);
        label->Rebuild();
        const Extent extent = ExtentOf(label->meshVertices());
        const Rect rect = label->rectTransform()->rect();
        const float width = label->preferredWidth();
        const float centre = rect.xMin() + width / 2 + (rect.width - width) * c.centreX;
        // The height left over is 100 - 20 = 80, so a middle line starts 40 below the top and a
        // lower one 80.
        const float top = rect.yMax() - (rect.height - kSize) * c.lineTop;
        EXPECT_NEAR((extent.low.x + extent.high.x) / 2, centre, kBearing) << static_cast<int>(c.anchor);
        EXPECT_LE(extent.high.y, top + kRounding) << static_cast<int>(c.anchor);
        EXPECT_GE(extent.low.y, top - kSize - kRounding) << static_cast<int>(c.anchor);
        Object::DestroyImmediate(label->gameObject());
    }
}

TEST_F(TextTest, WrappedLinesAreDrawnOneUnderTheOther) {
    // The width is 50, room for two characters of 20 but not for a third, so the text breaks into
    // two lines of two.
    Text* label = MakeLabel("\u4F60\u597D\u4F60\u597D", {2.5f * kSize, 100});
    label->Rebuild();
    const std::vector<UIVertex>& mesh = label->meshVertices();
    ASSERT_EQ(mesh.size(), 4u * 6);
    const Extent first = ExtentOf({mesh.begin(), mesh.begin() + 12});
    const Extent second = ExtentOf({mesh.begin() + 12, mesh.end()});
    // Both lines hold the same two characters, so their bearings cancel out and the distance
    // between them is exactly the line height.
    EXPECT_FLOAT_EQ(first.low.y - second.low.y, kSize);
    EXPECT_FLOAT_EQ(first.low.x, second.low.x);
}

TEST_F(TextTest, AlignedLinesLeaveTheSpacesTheyEndWithOut) {
    Text* label = MakeLabel("nnnn nnnn\nnn \n", {0, 100});
    // One unit less than the widest line needs makes that line break at its space. With the
    // newline this gives lines of 4, 4 and 2 visible glyphs, the 10 quads expected below.
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({label->preferredWidth() - 1, 100});
    label->SetAlignment(TextAnchor::UpperRight);
    label->Rebuild();
    const std::vector<UIVertex>& mesh = label->meshVertices();
    ASSERT_EQ(mesh.size(), 10u * 6);
    const float right = label->rectTransform()->rect().xMax();
    // The pairs are glyph ranges, turned into vertices by the factor of 6. If a line's last space
    // counted towards its width, the ink would stop short of the right edge.
    for (auto [first, last] : {std::pair{0, 4}, std::pair{4, 8}, std::pair{8, 10}})
        EXPECT_NEAR(ExtentOf({mesh.begin() + first * 6, mesh.begin() + last * 6}).high.x, right, kBearing) << first;
}

TEST_F(TextTest, TheSameTextAgainAddsNoGlyph) {
    Text* label = MakeLabel("\u8BBE\u7F6E Settings");
    label->Rebuild();
    const Font& font = *label->font();
    const int glyphs = font.glyphCount();
    const int applied = font.texture()->applyCount();
    label->Rebuild();
    MakeLabel("\u8BBE\u7F6E Settings")->Rebuild();
    // Each character here already occurs in the first text, so a different string still needs no
    // new glyph.
    MakeLabel("Set \u7F6E")->Rebuild();
    EXPECT_EQ(font.glyphCount(), glyphs);
    EXPECT_EQ(font.texture()->applyCount(), applied);
}

TEST_F(TextTest, AGrowingFontTextureRebuildsTheEnabledLabelsThatUseIt) {
    // A font object of its own keeps the texture's size independent of what other labels have
    // drawn.
    const auto font = std::make_shared<const Font>("Fresh", NimboTest::PackageDir() + "/" + Font::kDefaultFontFile);
    Text* shown = MakeLabel("Shown");
    Text* hidden = MakeLabel("Hidden");
    shown->SetFont(font);
    hidden->SetFont(font);
    shown->Rebuild();
    hidden->SetEnabled(false);
    // The label must be clean at this point, or the dirty flag checked later would prove nothing
    // about the growth.
    ASSERT_FALSE(shown->verticesDirty());

    const int width = font->texture()->width();
    Text* big = MakeLabel("\u4E00\u4E01\u4E02\u4E03\u4E04\u4E05\u4E06\u4E07\u4E08\u4E09", {4000, 400});
    big->SetFont(font);
    big->SetFontSize(90);
    big->Rebuild();
    ASSERT_GT(font->texture()->width(), width);
    EXPECT_TRUE(shown->verticesDirty());
    EXPECT_FALSE(big->verticesDirty());  // its own quads were placed after the growth
    EXPECT_FALSE(hidden->verticesDirty());

    // Labels destroyed, enabled or not, are told nothing of the next growth.
    Object::DestroyImmediate(shown->gameObject());
    Object::DestroyImmediate(hidden->gameObject());
    // The area is compared, not the width, because the texture may grow in height alone.
    const int grown = font->texture()->width() * font->texture()->height();
    std::string many;
    // These 48 characters lie outside the ten drawn before, so each needs a new glyph at size 90.
    for (char32_t c = U'\u4E10'; c < U'\u4E40'; ++c) many += EncodeUtf8(c);
    big->SetText(many);
    big->Rebuild();
    EXPECT_GT(font->texture()->width() * font->texture()->height(), grown);
}

}  // namespace
}  // namespace Engine
