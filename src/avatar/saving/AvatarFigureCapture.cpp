/*
 * Turns one camera frame into PNG bytes in a fixed order: render, cut the rectangle to the target,
 * read the pixels back, reorder the colour channels, encode. A step that fails logs its reason and
 * returns an empty vector, so callers recognise failure by emptiness alone.
 */
#include "avatar/saving/AvatarFigureCapture.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/PngEncoder.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

void CaptureFailed(const std::string& info) {
    VadevFramework::UniError::Log("AvatarFigureCapture", "CaptureScreen", info);
}

}  // namespace

std::vector<std::uint8_t> AvatarFigureCapture::CaptureScreen(Engine::Camera* camera, int x, int width, int y,
                                                             int height) {
    Engine::RenderTexture* target = camera ? camera->targetTexture().get() : nullptr;
    if (!target) {
        CaptureFailed("no camera texture to capture");
        return {};
    }
    if (!camera->Render()) {
        CaptureFailed("the camera drew nothing");
        return {};
    }
    // ReadPixels is given a rectangle but no source, so the texture to read has to be the active
    // target by then.
    Engine::RenderTexture::SetActive(target);
    const int left = std::clamp(x, 0, target->width());
    const int bottom = std::clamp(y, 0, target->height());
    // The far edges are clamped from the unclamped sum, with the near edge as lower bound, so a
    // negative width gives an empty rectangle and not an inverted one. On a target 1000 wide, x =
    // 900 with width 300 gives left 900, right 1000 and w = 100; x = -50 with width 200 gives 0 to
    // 150.
    const int right = std::clamp(x + width, left, target->width());
    const int top = std::clamp(y + height, bottom, target->height());
    if (right <= left || top <= bottom) {
        CaptureFailed("the picture's rectangle lies outside the camera texture");
        return {};
    }
    const int w = right - left;
    const int h = top - bottom;
    auto picture = std::make_unique<Engine::Texture2D>(w, h, Engine::TextureFormat::BGRA32);
    picture->SetFilterMode(Engine::FilterMode::Point);
    if (!picture->ReadPixels(Engine::Rect{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(w),
                                          static_cast<float>(h)},
                             0, 0)) {
        CaptureFailed("the camera texture could not be read");
        return {};
    }
    picture->Apply();
    std::vector<std::uint8_t> rgba(picture->GetRawTextureData().begin(), picture->GetRawTextureData().end());
    // The texture is BGRA and the encoder is handed RGBA, so bytes 0 and 2 of each pixel trade
    // places: 10 20 30 255 becomes 30 20 10 255.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    // The pixels are already copied out, so the texture need not stay in memory during the
    // encoding.
    picture.reset();
    auto png = Engine::PngEncoder::Encode(rgba, w, h, 4);
    if (!png.ok()) {
        CaptureFailed("the picture could not be encoded: " + png.error());
        return {};
    }
    return png.TakeValue();
}

}  // namespace Nimbo
