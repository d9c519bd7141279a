/*
 * Renders thumbnails from file addresses and decodes the Base64 answers to check their size.
 * Inputs that cannot be rendered must give an answer that decodes to no picture, not an exception.
 */
#include "platform/android/CatalogueThumbnails.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "support/SampleVideos.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

// The picture a rendered thumbnail holds; null when the answer is empty or no picture.
std::shared_ptr<Engine::Texture2D> Decoded(const std::string& base64) {
    auto bytes = Engine::Base64Decode(base64);
    // Empty text can decode without an error, so the byte count is checked before the image
    // decoder is called.
    if (!bytes.ok() || bytes.value().empty()) return nullptr;
    auto picture = Engine::TextureFromFileBytes(bytes.value());
    return picture.ok() ? picture.TakeValue() : nullptr;
}

TEST(CatalogueThumbnails, RendersAVideosFrameOrAPictureAtTheAskedSize) {
    NimboTest::TempFolder folder;
    const auto picturePath = folder.path() / "wide.jpg";
    {
        std::vector<std::uint8_t> pixels(300 * 100 * 3, 90);
        auto wide = Engine::Texture2D::FromRawTextureData(300, 100, Engine::TextureFormat::RGB24, std::move(pixels));
        const auto jpeg = Engine::ImageConversion::EncodeToJPG(*wide);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before Render opens it.
        std::ofstream(picturePath, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    std::ofstream(folder.path() / "notes.mp4") << "not a video at all";
    struct Case {
        std::string uri;
        int width;
        int height;
        int type;
        bool rendered;
    };
    // The 300x100 picture must come back as exactly 128x128, whatever its own proportions. The
    // last two cases use that same good file, so only the width of 0 or the height of 100000 can
    // be the cause of the refusal.
    const Case cases[] = {
        {"file://" + NimboTest::SampleVideo("clip.mp4"), 400, 226, 1, true},
        {"file://" + picturePath.string(), 128, 128, 0, true},
        {"file://" + (folder.path() / "notes.mp4").string(), 400, 226, 1, false},  // text, not a video
        {"file://" + (folder.path() / "gone.jpg").string(), 128, 128, 0, false},
        {"content://media/external/images/1", 128, 128, 0, false},
        {"file://" + picturePath.string(), 0, 128, 0, false},
        {"file://" + picturePath.string(), 128, 100000, 0, false},
    };
    for (const Case& c : cases) {
        auto picture = Decoded(CatalogueThumbnails::Render(c.uri, c.width, c.height, c.type));
        ASSERT_EQ(picture != nullptr, c.rendered) << c.uri << " " << c.width << "x" << c.height;
        if (!picture) continue;
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
    }
}

}  // namespace
}  // namespace Platform
