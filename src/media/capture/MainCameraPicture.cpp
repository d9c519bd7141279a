#include "media/capture/MainCameraPicture.h"

#include "engine/assets/Texture2D.h"
#include "engine/rendering/Camera.h"

namespace Nimbo {

std::shared_ptr<Engine::Texture2D> MainCameraPicture(Engine::Camera&, int width, int height) {
    return std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
}

}  // namespace Nimbo
