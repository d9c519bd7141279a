/*
 * Hands raw pixel data to NativeTextures under a number and checks that a texture tied to that
 * number shows it when a camera draws it through a RawImage. One texture is created as external
 * for a number chosen beforehand; the other is an ordinary texture whose number comes from
 * GetNativeTexturePtr. Lookups with FindLocked are made while holding what NativeTextures::Lock
 * returns.
 */
#include "engine/rendering/NativeTextures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/gl/GlRenderer.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

using NativeTexturesTest = RenderTest;

TEST_F(NativeTexturesTest, ExternalTextureShowsThePhonesLatestPicture) {
    // RGB565 words, low byte first: top row red, green; bottom row blue, white.
    const std::vector<std::uint8_t> first{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF};
    // The picture is handed over before any texture refers to number 7. Four pixels at two bytes
    // each make the 8 bytes it needs.
    ASSERT_TRUE(NativeTextures::Hand(7, 2, 2, TextureFormat::RGB565, first));
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    GameObject* object = GameObject::Create<RectTransform>("Window");
    object->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({kSize, kSize});
    auto external = Texture2D::CreateExternalTexture(2, 2, TextureFormat::RGB565, false, false, 7);
    external->SetWrapMode(TextureWrapMode::Clamp);
    // Point filtering keeps each source pixel a flat block, so the samples near the corners read
    // pure colours and not blends.
    external->SetFilterMode(FilterMode::Point);
    object->AddComponent<RawImage>()->SetTexture(external);
    auto picture = Draw(camera);
    // In the drawn picture y counts up from the bottom, so the first row of the data is found at y
    // 56.
    ExpectPixel(*picture, 8, 56, kRed);
    ExpectPixel(*picture, 56, 56, kGreen);
    ExpectPixel(*picture, 8, 8, kBlue);
    ExpectPixel(*picture, 56, 8, kWhite);

    // The counter is static and the first draw has already raised it, so later draws are compared
    // with this value and not with zero.
    const std::uint64_t uploads = GlRenderer::textureUploads();
    picture = Draw(camera);
    EXPECT_EQ(GlRenderer::textureUploads(), uploads);  // the same picture is not sent again
    const std::vector<std::uint8_t> second(8, 0xFF);
    ASSERT_TRUE(NativeTextures::Hand(7, 2, 2, TextureFormat::RGB565, second));
    picture = Draw(camera);
    // The texture object was not touched: the next draw notices the new data under number 7 and
    // sends it once.
    EXPECT_EQ(GlRenderer::textureUploads(), uploads + 1);
    ExpectPixel(*picture, 8, 56, kWhite);
}

TEST_F(NativeTexturesTest, APluginsPictureUnderATexturesGivenNameReplacesItsPixels) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    GameObject* object = GameObject::Create<RectTransform>("Video");
    object->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({kSize, kSize});
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24);
    const std::vector<std::uint8_t> white(3, 0xFF);
    ASSERT_TRUE(texture->LoadRawTextureData(white));
    object->AddComponent<RawImage>()->SetTexture(texture);
    // The number is not 0, stays the same when asked again and differs from another texture's, so
    // it can serve as the key for Hand.
    const std::intptr_t name = texture->GetNativeTexturePtr();
    EXPECT_NE(name, 0);
    EXPECT_EQ(texture->GetNativeTexturePtr(), name);
    EXPECT_NE(std::make_shared<Texture2D>(1, 1)->GetNativeTexturePtr(), name);
    ExpectPixel(*Draw(camera), 32, 32, kWhite);  // its own pixels until the plugin writes

    const std::vector<std::uint8_t> red{0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00};
    // The picture is 2 by 1 while the texture was made 1 by 1; the sizes need not match.
    ASSERT_TRUE(NativeTextures::Hand(name, 2, 1, TextureFormat::RGB24, red));
    ExpectPixel(*Draw(camera), 32, 32, kRed);

    // Destroying the texture also drops the picture handed in under its number.
    texture->Destroy();
    auto lock = NativeTextures::Lock();
    EXPECT_EQ(NativeTextures::FindLocked(name), nullptr);
}

TEST_F(NativeTexturesTest, NativePicturesOfTheWrongSizeAreRefused) {
    const std::vector<std::uint8_t> short_(6, 0);
    // Four RGB565 pixels need 8 bytes and only 6 are given. The next call has the right 2 bytes
    // for its single pixel, so there it is the number 0 that is refused.
    EXPECT_FALSE(NativeTextures::Hand(7, 2, 2, TextureFormat::RGB565, short_));
    EXPECT_FALSE(NativeTextures::Hand(0, 1, 1, TextureFormat::RGB565, std::vector<std::uint8_t>(2, 0)));
    auto lock = NativeTextures::Lock();
    // A refused picture leaves no entry behind.
    EXPECT_EQ(NativeTextures::FindLocked(7), nullptr);
}

}  // namespace
}  // namespace NimboTest
