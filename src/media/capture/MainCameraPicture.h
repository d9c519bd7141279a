#pragma once

#include <memory>

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// What the camera sees, rendered once at width x height into a render
// texture of its own and read back: an RGBA32 texture without mip levels,
// rows from the top down. The camera's own target and the active render
// target are as they were afterwards. Null when nothing could be drawn (no
// graphics device).
std::shared_ptr<Engine::Texture2D> MainCameraPicture(Engine::Camera& camera, int width, int height);

}  // namespace Nimbo
