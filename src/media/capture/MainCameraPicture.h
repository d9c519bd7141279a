#pragma once

#include <memory>

namespace Engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// What a camera sees, rendered once at width x height into a render target
// of this object's and read back into a texture of this object's: RGBA32
// without mip levels, rows from the top down. Both are kept for the next
// picture of the same size (a recording takes one a frame), so a picture
// stays valid only until the next Take. The camera's own target and the
// active render target are as they were afterwards. Main thread only.
class MainCameraPicture {
public:
    // Null when nothing could be drawn (no graphics device).
    std::shared_ptr<Engine::Texture2D> Take(Engine::Camera& camera, int width, int height);

private:
    std::shared_ptr<Engine::RenderTexture> m_Target;
    std::shared_ptr<Engine::Texture2D> m_Picture;
};

}  // namespace Nimbo
