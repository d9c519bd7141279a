#include "media/capture/MainCameraPicture.h"

#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"

namespace Nimbo {

std::shared_ptr<Engine::Texture2D> MainCameraPicture(Engine::Camera& camera, int width, int height) {
    auto target = std::make_shared<Engine::RenderTexture>(width, height, 24);
    auto previousTarget = camera.targetTexture();
    Engine::RenderTexture* previousActive = Engine::RenderTexture::active();
    camera.SetTargetTexture(target);
    const bool drawn = camera.Render();
    Engine::RenderTexture::SetActive(target.get());
    auto picture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
    const bool read =
        drawn && picture->ReadPixels(Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    camera.SetTargetTexture(previousTarget);
    Engine::RenderTexture::SetActive(previousActive);
    target->Destroy();
    if (!read) return nullptr;
    picture->Apply();
    return picture;
}

}  // namespace Nimbo
