/*
 * Blits a four-colour picture through a material with saturation 0 into a render texture, then
 * reads the target back and compares all four pixels.
 */
#include "engine/rendering/Graphics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/rendering/RenderTexture.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, BlitDrawsThroughTheFilterFactors) {
    auto target = std::make_shared<RenderTexture>(2, 2, 0);
    Material filter;
    filter.SetFloat("_Saturation", 0);
    ASSERT_TRUE(Graphics::Blit(Quadrants().get(), target.get(), &filter));
    // ReadPixels takes its data from the active render texture, so the target is made active first
    // and released again after the read.
    RenderTexture::SetActive(target.get());
    Texture2D picture(2, 2, TextureFormat::RGBA32);
    ASSERT_TRUE(picture.ReadPixels(Rect{0, 0, 2, 2}, 0, 0));
    RenderTexture::SetActive(nullptr);
    // Grey by luminance: red 0.2125, green 0.7154, blue 0.0721.
    ExpectPixel(picture, 0, 1, {54, 54, 54, 255});
    // 0.7154 × 255 is 182.4, read back as 182. White stays white because the three factors add up
    // to 1.
    ExpectPixel(picture, 1, 1, {182, 182, 182, 255});
    ExpectPixel(picture, 0, 0, {18, 18, 18, 255});
    ExpectPixel(picture, 1, 0, kWhite);
}

}  // namespace
}  // namespace NimboTest
