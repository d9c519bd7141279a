/*
 * Feeds encoded pictures and raw bytes to Texture2D and compares size, format and pixels with what
 * went in. The pictures are made in memory by the support encoders, and PatternPixels computes the
 * expected bytes for the same size and channel count. Refusals are checked on two paths: LoadImage
 * returns false and leaves the existing texture as it was, while TextureFromFileBytes returns a
 * result that carries the error text.
 */
#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestImages.h"

namespace Engine {
namespace {

using NimboTest::PatternPixels;

// Copies the raw bytes into a vector, so that one EXPECT_EQ compares both length and content.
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
        // Starts at a size no case has, so a load that kept the old dimensions would show.
        Texture2D texture(100, 100);
        ASSERT_TRUE(texture.LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(texture.width(), 13) << c.name;
        EXPECT_EQ(texture.height(), 7) << c.name;
        EXPECT_EQ(texture.format(), c.format) << c.name;
        // Rows are tightly packed. For the BMP that is 13 * 7 * 3 = 273 bytes, although the file
        // pads each 39-byte row to 40.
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
    // The loop below indexes both vectors by the size of one, so unequal sizes must end the test
    // here.
    ASSERT_EQ(decoded.size(), expected.size());
    int worst = 0;
    // JPEG is lossy, so the largest difference of a single channel is judged instead of equality.
    // The bytes are promoted to int before the subtraction, so a negative difference does not
    // wrap.
    for (size_t i = 0; i < decoded.size(); ++i) worst = std::max(worst, std::abs(decoded[i] - expected[i]));
    EXPECT_LT(worst, 40);
}

TEST(Texture2D, BytesThatAreNoPictureLeaveTheTextureUnchanged) {
    auto png = NimboTest::EncodePng(8, 8, 4);
    // Half a PNG still has a valid signature, so it is recognised and must fail later, in
    // decoding; the other three inputs do not start like a supported picture.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<std::uint8_t> garbage(64, 0x5A);
    std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    for (const auto& bytes : {truncated, garbage, gif, std::vector<std::uint8_t>{}}) {
        Texture2D texture(3, 2, TextureFormat::RGB24);
        EXPECT_FALSE(texture.LoadImage(bytes));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.height(), 2);
        // 3 * 2 pixels of 3 bytes make 18, all zero as in a new texture: a failed load writes no
        // partial pixels.
        EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(18, 0));
        EXPECT_FALSE(TextureFromFileBytes(bytes));
    }
}

// A BMP may store its rows from the top or from the bottom. Both must give the same row order in
// memory, hence the same expected pixels as for the ordinary BMP.
TEST(Texture2D, TopDownBmpDecodesLikeABottomUpOne) {
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(NimboTest::EncodeTopDownBmp(13, 7)));
    EXPECT_EQ(texture.width(), 13);
    EXPECT_EQ(texture.height(), 7);
    EXPECT_EQ(texture.format(), TextureFormat::RGB24);
    EXPECT_EQ(Pixels(texture), PatternPixels(13, 7, 3));
}

// A colour key (tRNS) makes the pixels of that colour transparent; the
// picture gets an alpha channel although its colour type has none.
TEST(Texture2D, ColourKeyedPngsDecodeWithAlpha) {
    constexpr int kWidth = 5, kHeight = 3;
    const auto rgb = PatternPixels(kWidth, kHeight, 3);
    // One grey byte per pixel, taken from the red channel: each row is 0, 7, 14, 21, 28, so the
    // key 7 matches exactly column 1.
    std::vector<std::uint8_t> grey;
    for (size_t i = 0; i < rgb.size(); i += 3) grey.push_back(rgb[i]);  // red: x * 7
    struct Case {
        const char* name;
        std::vector<std::uint8_t> png;
        bool keyed;
        bool (*transparent)(int x, int y);
    };
    // The key is written as 16-bit big-endian samples: {0, 7} for grey, three such pairs for RGB.
    // The RGB key must match in all three channels, which only pixel (1, 1) does. A case without a
    // key has no predicate; the alpha check is skipped for it.
    const Case cases[] = {
        {"grey keyed 7", NimboTest::WritePng(kWidth, kHeight, 0, grey, {0, 7}), true,
         [](int x, int) { return x == 1; }},
        {"rgb keyed (7, 5, 2)", NimboTest::WritePng(kWidth, kHeight, 2, rgb, {0, 7, 0, 5, 0, 2}), true,
         [](int x, int y) { return x == 1 && y == 1; }},
        {"grey without a key", NimboTest::WritePng(kWidth, kHeight, 0, grey), false, nullptr},
    };
    for (const Case& c : cases) {
        Texture2D texture(1, 1);
        ASSERT_TRUE(texture.LoadImage(c.png)) << c.name << ": " << TextureFromFileBytes(c.png).error();
        ASSERT_EQ(texture.format(), c.keyed ? TextureFormat::RGBA32 : TextureFormat::RGB24) << c.name;
        const auto pixels = Pixels(texture);
        const size_t channels = c.keyed ? 4 : 3;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t at = static_cast<size_t>(y * kWidth + x);
                // Offset 25 is 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4 of
                // width, 4 of height and 1 of bit depth.
                const bool isGrey = c.png[25] == 0;  // the colour type in IHDR
                // Grey files are widened to three equal channels. The colour of a keyed pixel must
                // survive too, even where its alpha is 0.
                for (size_t k = 0; k < 3; ++k)
                    EXPECT_EQ(pixels[at * channels + k], isGrey ? grey[at] : rgb[at * 3 + k]) << c.name;
                if (c.keyed) {
                    EXPECT_EQ(pixels[at * 4 + 3], c.transparent(x, y) ? 0 : 255) << c.name << " " << x << "," << y;
                }
            }
    }
}

// Damaged files are refused, not shown with wrong pixels, and every refusal
// says why.
TEST(Texture2D, RefusedFilesGiveTheDecodersReason) {
    const auto png = NimboTest::WritePng(16, 16, 6, PatternPixels(16, 16, 4));
    auto flipped = png;
    // The flag decides whether the chunk checksum is recomputed after the flip. Left stale, the
    // damage can be noticed by the chunk's CRC; resealed, it gets past that and is caught by the
    // checksum inside the compressed stream, "incorrect data check".
    NimboTest::FlipBitInPngImageData(flipped, false);
    auto flippedResealed = png;
    NimboTest::FlipBitInPngImageData(flippedResealed, true);
    auto damagedHeader = png;
    damagedHeader[8 + 4 + 4 + 13] ^= 0x01;  // the first byte of IHDR's checksum
    auto halfBmp = NimboTest::EncodeBmp(16, 16);
    halfBmp.resize(halfBmp.size() / 2);
    auto rleBmp = NimboTest::EncodeBmp(4, 4);
    rleBmp[30] = 1;  // the compression field: RLE8
    auto wideBmp = NimboTest::EncodeTopDownBmp(1, 1);
    // The width is stored low byte first: 0x4E20 is 20,000. The file still holds the pixels of a 1
    // x 1 picture, so the expected reason also shows that the size limit is tested before the
    // missing rows are.
    wideBmp[18] = 0x20, wideBmp[19] = 0x4E;  // 20,000 wide
    auto jpeg = NimboTest::EncodeJpeg(16, 16);
    // Keeps the JPEG signature, so the file is refused by the decoder and not as an unknown type.
    jpeg.resize(40);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"png with a flipped bit", flipped, "corrupt PNG: IDAT: "},
        {"png with a flipped bit and a matching chunk checksum", flippedResealed,
         "corrupt PNG: IDAT: incorrect data check"},
        {"png with a damaged header checksum", damagedHeader, "corrupt PNG: IHDR: CRC error"},
        {"png cut short", std::vector<std::uint8_t>(flipped.begin(), flipped.begin() + 60), "corrupt PNG: "},
        {"png 20,000 wide", NimboTest::WritePng(20000, 1, 0, std::vector<std::uint8_t>(20000)),
         "too large: 20000 x 1 pixels (at most 16384 a side)"},
        {"bmp cut in half", halfBmp, "corrupt BMP: the pixel rows are cut short"},
        {"bmp with RLE", rleBmp, "unsupported BMP variant: RLE compression"},
        {"bmp 20,000 wide", wideBmp, "too large: 20000 x 1 pixels"},
        {"jpeg cut short", jpeg, "corrupt or unsupported JPEG: "},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG, JPEG or BMP file"},
    };
    for (const Case& c : cases) {
        Texture2D texture(3, 2, TextureFormat::RGB24);
        EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(texture.width(), 3) << c.name;
        auto refused = TextureFromFileBytes(c.bytes);
        ASSERT_FALSE(refused) << c.name;
        // Only the start is compared, because the rest can be the decoding library's own wording.
        EXPECT_TRUE(refused.error().starts_with(c.reason)) << c.name << ": " << refused.error();
    }
}

TEST(Texture2D, RawDataMustMatchSizeAndFormat) {
    Texture2D texture(4, 2, TextureFormat::RGBA32);
    // 4 * 2 pixels of 4 bytes need exactly 32. One byte less or more is refused without copying
    // anything, as the zeros below show.
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(31, 1)));
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(33, 1)));
    EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(32, 0));
    EXPECT_TRUE(texture.LoadRawTextureData(std::vector<std::uint8_t>(32, 7)));
    EXPECT_EQ(Pixels(texture), std::vector<std::uint8_t>(32, 7));

    // The same 32 bytes are too many here, since RGB24 needs 4 * 2 * 3 = 24. With a width of 0
    // even the matching empty data is refused.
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
    // A valid PNG is used, so the refusal comes from the destroyed state and not from the bytes.
    EXPECT_FALSE(texture.LoadImage(NimboTest::EncodePng(2, 2, 4)));
}

}  // namespace
}  // namespace Engine
