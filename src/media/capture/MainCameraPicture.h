#pragma once

#include <memory>

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// What the camera sees, rendered at width x height: an RGBA32 texture
// without mip levels, rows from the top down. For now a plain texture of
// that size.
std::shared_ptr<Engine::Texture2D> MainCameraPicture(Engine::Camera& camera, int width, int height);

}  // namespace Nimbo
