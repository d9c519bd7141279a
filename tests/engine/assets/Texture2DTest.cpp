#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestImages.h"

namespace Engine {
namespace {

using NimboTest::PatternPixels;

std::vector<std::uint8_t> Pixels(const Texture2D& texture) {
    auto data = texture.GetRawTextureData();
    return {data.begin(), data.end()};
}

TEST(Texture2D, LosslessFilesDecodeToTheirExactPixels) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        TextureFormat format;
        int channels;
    };
    const Case cases[] = {
        {"png with alpha", NimboTest::EncodePng(13, 7, 4), TextureFormat::RGBA32, 4},
        {"png without alpha", NimboTest::EncodePng(13, 7, 3), TextureFormat::RGB24, 3},
        {"bmp", NimboTest::EncodeBmp(13, 7), TextureFormat::RGB24, 3},
    };
    for (const Case& c : cases) {
        Texture2D texture(100, 100);
        ASSERT_TRUE(texture.LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(texture.width(), 13) << c.name;
        EXPECT_EQ(texture.height(), 7) << c.name;
        EXPECT_EQ(texture.format(), c.format) << c.name;
        EXPECT_EQ(texture.sizeInBytes(), 13u * 7u * static_cast<size_t>(c.channels)) << c.name;
        EXPECT_EQ(Pixels(texture), PatternPixels(13, 7, c.channels)) << c.name;
    }
}

TEST(Texture2D, JpegDecodesToNearlyItsPixels) {
    auto made = TextureFromFileBytes(NimboTest::EncodeJpeg(32, 16));
    ASSERT_TRUE(made) << made.error();
    const std::shared_ptr<Texture2D>& texture = made.value();
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->height(), 16);
    EXPECT_EQ(texture->format(), TextureFormat::RGB24);
    auto expected = PatternPixels(32, 16, 3);
    auto decoded = Pixels(*texture);
    ASSERT_EQ(decoded.size(), expected.size());
    int worst = 0;
    for (size_t i = 0; i < decoded.size(); ++i) worst = std::max(worst, std::abs(decoded[i] - expected[i]));
    EXPECT_LT(worst, 40);
}

TEST(Texture2D, BytesThatAreNoPictureLeaveTheTextureUnchanged) {
    auto png = NimboTest::EncodePng(8, 8, 4);
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<std::uint8_t> garbage(64, 0x5A);
    std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    for (const auto& bytes : {truncated, garbage, gif, std::vector<std::uint8_t>{}}) {
        Texture2D texture(3, 2, TextureFormat::RGB24);
        EXPECT_FALSE(texture.LoadImage(bytes));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.height(), 2);
        EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(18, 0));
        EXPECT_FALSE(TextureFromFileBytes(bytes));
    }
}

TEST(Texture2D, RawDataMustMatchSizeAndFormat) {
    Texture2D texture(4, 2, TextureFormat::RGBA32);
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(31, 1)));
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(33, 1)));
    EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(32, 0));
    EXPECT_TRUE(texture.LoadRawTextureData(std::vector<std::uint8_t>(32, 7)));
    EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(32, 7));

    EXPECT_FALSE(Texture2D::FromRawTextureData(4, 2, TextureFormat::RGB24, std::vector<std::uint8_t>(32, 1)));
    EXPECT_FALSE(Texture2D::FromRawTextureData(0, 2, TextureFormat::RGB24, {}));
    auto adopted = Texture2D::FromRawTextureData(4, 2, TextureFormat::RGB24, std::vector<std::uint8_t>(24, 5));
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->width(), 4);
    EXPECT_EQ(adopted->format(), TextureFormat::RGB24);
    EXPECT_EQ(Pixels(*adopted), std::vector<std::uint8_t>(24, 5));
}

TEST(Texture2D, DestroyReleasesThePixels) {
    Texture2D texture(4, 4);
    texture.Destroy();
    EXPECT_TRUE(texture.isDestroyed());
    EXPECT_EQ(texture.sizeInBytes(), 0u);
    EXPECT_FALSE(texture.LoadImage(NimboTest::EncodePng(2, 2, 4)));
}

}  // namespace
}  // namespace Engine
