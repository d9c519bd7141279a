#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/BundleFiles.h"

namespace Engine {
namespace {

TEST(GlyphAtlas, AnAtlasFullAtItsLargestSizeStartsOver) {
    ErrorOr<std::unique_ptr<FontFace>> opened = FontFace::Open(NimboTest::PackageDir() + "/" + Font::kDefaultFontFile);
    ASSERT_TRUE(opened) << opened.error();
    const FontFace& face = *opened.value();
    GlyphAtlas atlas(512);
    const Texture2D* texture = atlas.texture().get();
    // Ideographs drawn 200 pixels high: a few fill 512 square.
    std::vector<GlyphImage> images;
    for (char32_t ideograph = U'\u4E00'; atlas.rebuilds() == 0; ++ideograph) {
        ASSERT_LT(images.size(), 10u);
        ASSERT_TRUE(atlas.Request(face, face.GlyphOf(ideograph), 200, false, false, images.emplace_back()));
    }
    EXPECT_GE(images.size(), 5u);
    EXPECT_EQ(atlas.glyphCount(), 1);  // the one that did not fit, alone in the emptied atlas
    EXPECT_EQ(images.back().position, glm::ivec2(1));
    EXPECT_EQ(atlas.texture().get(), texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_EQ(atlas.changes(), 3);  // two growths and the clearing
    // A glyph too large for the largest atlas is refused.
    GlyphImage image;
    EXPECT_FALSE(atlas.Request(face, face.GlyphOf(U'\u4E00'), 1000, false, false, image));
}

}  // namespace
}  // namespace Engine
