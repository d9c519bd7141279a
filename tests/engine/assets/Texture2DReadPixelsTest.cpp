/*
 * Draws solid red images through a camera, copies part of the result into a texture with
 * ReadPixels and compares the raw bytes. ReadPixels takes its source from RenderTexture's active
 * target, so each test renders first, sets the target, reads, and then sets it back to null. The
 * second test also draws the texture it has read, so the pixels go from target to texture and back
 * to a target.
 */
#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Rect.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

using Texture2DReadPixelsTest = RenderTest;

TEST_F(Texture2DReadPixelsTest, ReadPixelsPlacesTheRectangleAndLeavesOutWhatIsOutside) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    AddImage(canvas, "Red", Color{1, 0, 0, 1}, {-24, -24}, {16, 16});  // the lower-left 16 x 16 pixels
    RunFrames(1);
    ASSERT_TRUE(camera->Render());
    RenderTexture::SetActive(camera->targetTexture().get());
    Texture2D picture(4, 4, TextureFormat::RGB24);
    ASSERT_TRUE(picture.ReadPixels(Rect{14, 14, 4, 4}, 0, 0));
    // The lower-left pixel of the picture is the target's (14, 14): red; (17, 17) is past the image.
    const auto pixels = picture.GetRawTextureData();
    // Raw rows run from the top down, so the picture's lowest row is row 3: byte (3 * 4 + 0) * 3 =
    // 36 is the red of target pixel (14, 14), and byte 9 is the red of (17, 17).
    EXPECT_EQ(pixels[(3 * 4 + 0) * 3], 255);
    EXPECT_EQ(pixels[(0 * 4 + 3) * 3], 0);
    // A rectangle reaching past the target reads its inside part only.
    EXPECT_TRUE(picture.ReadPixels(Rect{62, 0, 4, 4}, 0, 0));
    RenderTexture::SetActive(nullptr);
}

TEST_F(Texture2DReadPixelsTest, ReadPixelsFillsEachFormatAndTheTextureDrawsAsRead) {
    struct Case {
        TextureFormat format;
        std::vector<std::uint8_t> red;
    };
    // Expected bytes in memory order. Full red in RGB565 is the 16-bit value 0xF800, stored low
    // byte first.
    const Case cases[] = {{TextureFormat::RGBA32, {255, 0, 0, 255}},
                          {TextureFormat::RGB24, {255, 0, 0}},
                          {TextureFormat::BGRA32, {0, 0, 255, 255}},
                          {TextureFormat::RGB565, {0x00, 0xF8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(BytesPerPixel(c.format));
        Camera* camera = MakeCamera();
        AddImage(MakeCanvas(camera), "Red", Color{1, 0, 0, 1}, {0, 0}, {kSize, kSize});
        RunFrames(1);
        ASSERT_TRUE(camera->Render());
        RenderTexture::SetActive(camera->targetTexture().get());
        auto read = std::make_shared<Texture2D>(1, 1, c.format);
        ASSERT_TRUE(read->ReadPixels(Rect{5, 5, 1, 1}, 0, 0));
        RenderTexture::SetActive(nullptr);
        const auto bytes = read->GetRawTextureData();
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), c.red);

        read->Apply();
        Camera* viewer = MakeCamera("Viewer");
        GameObject* panel = GameObject::Create<RectTransform>("Panel");
        panel->transform()->SetParent(MakeCanvas(viewer)->transform(), false);
        static_cast<RectTransform*>(panel->transform())->SetSizeDelta({kSize, kSize});
        panel->AddComponent<RawImage>()->SetTexture(read);
        ExpectPixel(*Draw(viewer), 32, 32, kRed);
        // The next format builds its cameras and canvases anew; no pointer from this pass is used
        // after the reset.
        FrameLoop::Reset();
    }
}

}  // namespace
}  // namespace NimboTest
