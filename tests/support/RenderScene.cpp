/*
 * Builds small scenes in code, renders them off screen and compares single pixels. A test makes a
 * camera, a canvas bound to it and images on that canvas; Draw then turns the camera's target into
 * a texture that PixelAt and ExpectPixel read.
 */
#include "support/RenderScene.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/gl/GlRenderer.h"

namespace NimboTest {

using namespace Engine;

void RenderTest::SetUp() {
    EngineTest::SetUp();
    // Skipping in SetUp keeps the test body from running, so the helpers below can count on a
    // device.
    if (!GlRenderer::Available()) GTEST_SKIP() << "no graphics device";
}

Camera* RenderTest::MakeCamera(const std::string& name) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    // Drawing into a texture of fixed size gives Draw something to read back and keeps pixel
    // positions the same on each machine.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 24));
    camera->SetBackgroundColor(Color::black());
    return camera;
}

GameObject* RenderTest::MakeCanvas(Camera* camera, RenderMode mode) {
    GameObject* object = GameObject::Create<RectTransform>("Canvas");
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({kSize, kSize});
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetWorldCamera(camera);
    return object;
}

Image* RenderTest::AddImage(GameObject* parent, const std::string& name, Color color, glm::vec2 centre,
                            glm::vec2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

std::shared_ptr<Texture2D> RenderTest::Draw(Camera* camera) {
    // The frame comes before the render so that objects just created get their start and update
    // first.
    RunFrames(1);
    EXPECT_TRUE(camera->Render());
    RenderTexture* target = camera->targetTexture().get();
    // The target is made active for the read and released afterwards, so later work does not find
    // it still bound.
    RenderTexture::SetActive(target);
    auto picture = std::make_shared<Texture2D>(target->width(), target->height(), TextureFormat::RGBA32);
    EXPECT_TRUE(picture->ReadPixels(
        Rect{0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())}, 0, 0));
    RenderTexture::SetActive(nullptr);
    return picture;
}

glm::ivec4 RenderTest::PixelAt(const Texture2D& picture, int x, int y) {
    // Rows are counted from the far end: in a 4 x 4 picture y = 0 is row 3, and with x = 1 the
    // pixel starts at byte (3 * 4 + 1) * 4 = 52. Nothing checks the range, so x and y must lie
    // inside the picture.
    const auto row = static_cast<std::size_t>(picture.height() - 1 - y);
    const std::uint8_t* p = picture.GetRawTextureData().data() +
                            (row * static_cast<std::size_t>(picture.width()) + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void RenderTest::ExpectPixel(const Texture2D& picture, int x, int y, glm::ivec4 expected, int tolerance) {
    const glm::ivec4 actual = PixelAt(picture, x, y);
    // Signed channels let the difference go below zero before abs; the worst channel alone
    // decides.
    const glm::ivec4 difference = glm::abs(actual - expected);
    EXPECT_LE(std::max({difference.r, difference.g, difference.b, difference.a}), tolerance)
        << "at (" << x << ", " << y << "): " << PixelText(actual) << ", expected " << PixelText(expected);
}

std::shared_ptr<Texture2D> RenderTest::Quadrants() {
    std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = Texture2D::FromRawTextureData(2, 2, TextureFormat::RGBA32, std::move(pixels));
    // Point filtering keeps the four texels from blending when the texture is drawn larger.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

std::shared_ptr<Sprite> RenderTest::SpriteOver(std::shared_ptr<Texture2D> texture, Rect rect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetTexture(std::move(texture));
    sprite->SetRect(rect);
    return sprite;
}

std::string PixelText(glm::ivec4 pixel) {
    return "(" + std::to_string(pixel.r) + ", " + std::to_string(pixel.g) + ", " + std::to_string(pixel.b) + ", " +
           std::to_string(pixel.a) + ")";
}

}  // namespace NimboTest
