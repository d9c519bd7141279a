/*
 * Encodes textures to PNG and JPEG and decodes them again to judge the result: PNG must return
 * identical pixels, JPEG close ones. Pattern() and Gradient() build the source textures from raw
 * bytes, in three or four channels depending on the format. The remaining tests cover textures
 * that hold no usable pixels, where the conversion logs an error and returns an empty buffer, and
 * the encoders called directly with sizes that do not match their data.
 */
#include "engine/assets/ImageConversion.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/JpegEncoder.h"
#include "engine/assets/PngEncoder.h"
#include "engine/assets/Texture2D.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

namespace Engine {
namespace {

// The byte count per pixel follows the format, so the buffer fills the texture exactly: 37 x 11 in
// RGB24 needs 37 * 11 * 3 = 1221 bytes.
std::shared_ptr<Texture2D> Pattern(int width, int height, TextureFormat format) {
    auto pixels = NimboTest::PatternPixels(width, height, static_cast<int>(BytesPerPixel(format)));
    return Texture2D::FromRawTextureData(width, height, format, std::move(pixels));
}

// Smooth colours, as photographs and rendered scenes mostly are, which a
// JPEG keeps within a few steps.
std::shared_ptr<Texture2D> Gradient(int width, int height, TextureFormat format) {
    const std::size_t channels = BytesPerPixel(format);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Scales the column to the full byte range: at width 64, x = 0 gives 0 and x = 63
            // gives 255. Width and height must be at least 2, or the divisions here and below are
            // by zero.
            pixels.push_back(static_cast<std::uint8_t>(x * 255 / (width - 1)));
            pixels.push_back(static_cast<std::uint8_t>(y * 255 / (height - 1)));
            pixels.push_back(128);
            // Alpha varies from column to column, so an encoder that let it leak into the colours
            // would show up in the comparison.
            if (channels == 4) pixels.push_back(static_cast<std::uint8_t>(255 - x));
        }
    return Texture2D::FromRawTextureData(width, height, format, std::move(pixels));
}

TEST(ImageConversion, APngDecodesToTheSamePixels) {
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        // An RGB row of 37 pixels is 111 bytes, not a multiple of four, so padding added to rows
        // or left in them would break the match.
        auto texture = Pattern(37, 11, format);
        std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*texture);
        auto decoded = TextureFromFileBytes(png);
        ASSERT_TRUE(decoded.ok()) << EnumToString(format) << ": " << decoded.error();
        EXPECT_EQ(decoded.value()->format(), format);
        EXPECT_EQ(decoded.value()->width(), 37);
        EXPECT_EQ(decoded.value()->height(), 11);
        auto expected = texture->GetRawTextureData();
        auto actual = decoded.value()->GetRawTextureData();
        // Passing both end iterators makes std::equal compare the lengths too; a shorter or longer
        // result fails.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), actual.begin(), actual.end())) << EnumToString(format);
    }
}

// The alpha channel is dropped; the colours stay close, closer at a higher quality.
TEST(ImageConversion, AJpegDecodesToClosePixels) {
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        auto texture = Gradient(64, 48, format);
        std::vector<std::uint8_t> jpeg = ImageConversion::EncodeToJPG(*texture);
        auto decoded = TextureFromFileBytes(jpeg);
        ASSERT_TRUE(decoded.ok()) << EnumToString(format) << ": " << decoded.error();
        ASSERT_EQ(decoded.value()->format(), TextureFormat::RGB24);
        ASSERT_EQ(decoded.value()->width(), 64);
        ASSERT_EQ(decoded.value()->height(), 48);
        auto source = texture->GetRawTextureData();
        auto result = decoded.value()->GetRawTextureData();
        const std::size_t channels = BytesPerPixel(format);
        long total = 0;
        int worst = 0;
        for (std::size_t pixel = 0; pixel < 64 * 48; ++pixel)
            for (std::size_t c = 0; c < 3; ++c) {
                // The two buffers have different strides for RGBA32, as the JPEG comes back with
                // three channels. Green of pixel 2 is at 2 * 4 + 1 = 9 in the source and at 2 * 3
                // + 1 = 7 in the result.
                const int difference = std::abs(int(source[pixel * channels + c]) - int(result[pixel * 3 + c]));
                total += difference;
                worst = std::max(worst, difference);
            }
        // The mean over all 9216 colour samples catches a general shift, while the limit on the
        // worst one catches a few badly wrong pixels that the mean would hide.
        EXPECT_LT(double(total) / (64 * 48 * 3), 2.0) << EnumToString(format);
        EXPECT_LT(worst, 16) << EnumToString(format);
    }
    auto texture = Pattern(300, 200, TextureFormat::RGB24);
    std::vector<std::uint8_t> large = ImageConversion::EncodeToJPG(*texture, 95);
    // Guards the test itself: the output must exceed 16384 bytes for the decode below to cover a
    // result written in several blocks.
    ASSERT_GT(large.size(), 16384u) << "written in more than one block";
    auto decoded = TextureFromFileBytes(large);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value()->width(), 300);
    EXPECT_LT(ImageConversion::EncodeToJPG(*texture, 10).size(), ImageConversion::EncodeToJPG(*texture, 95).size());
    // A quality of -5 is raised to 1, so both calls must produce the same bytes.
    EXPECT_EQ(ImageConversion::EncodeToJPG(*texture, -5), ImageConversion::EncodeToJPG(*texture, 1))
        << "the quality is kept within 1..100";
}

TEST(ImageConversion, ATextureWithoutPixelsGivesNothingAndALine) {
    auto destroyed = Pattern(4, 4, TextureFormat::RGBA32);
    // The name is set before Destroy(), and the error text still has to contain it afterwards.
    destroyed->SetName("Shot");
    destroyed->Destroy();
    Texture2D unknownFormat(4, 4, static_cast<TextureFormat>(9));
    unknownFormat.SetName("Odd");
    struct Case {
        const Texture2D* texture;
        const char* fault;
    };
    for (const Case& c : {Case{destroyed.get(), "the texture \"Shot\" is destroyed"},
                          Case{&unknownFormat, "the texture \"Odd\" holds no pixels of its size and format"}}) {
        NimboTest::LogCapture log;
        EXPECT_TRUE(ImageConversion::EncodeToPNG(*c.texture).empty());
        EXPECT_TRUE(ImageConversion::EncodeToJPG(*c.texture).empty());
        // Compares the complete list of errors, so each encoder must log exactly one line, under
        // its own name and in call order.
        EXPECT_EQ(log.Texts(LogType::Error),
                  (std::vector<std::string>{std::string("ImageConversion.EncodeToPNG: ") + c.fault,
                                            std::string("ImageConversion.EncodeToJPG: ") + c.fault}));
    }
}

TEST(ImageConversion, TheEncodersRefusePixelsThatDoNotFillTheirSize) {
    // 47 bytes, one short of the 48 that 4 x 4 pixels of three channels need.
    const std::vector<std::uint8_t> pixels(4 * 4 * 3 - 1);
    EXPECT_FALSE(PngEncoder::Encode(pixels, 4, 4, 3));
    EXPECT_FALSE(JpegEncoder::Encode(pixels, 4, 4, 3, 75));
    EXPECT_FALSE(PngEncoder::Encode(pixels, 0, 4, 3));
    // 32 bytes do fill 4 x 4 pixels of two channels, so the refusal here is about the channel
    // count and not about the size.
    EXPECT_FALSE(JpegEncoder::Encode(std::vector<std::uint8_t>(32), 4, 4, 2, 75));
}

}  // namespace
}  // namespace Engine
