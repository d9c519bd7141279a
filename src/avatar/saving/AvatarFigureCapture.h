#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
}

namespace Nimbo {

// One picture of the figure from its camera: the camera renders once into
// its target texture, which stays the active render target; the rectangle
// at (x, y) from the lower left, of width x height pixels, is read into a
// 32-bit BGRA texture (point filtered, no mipmaps) and encoded as PNG. The
// rectangle is first cut to the target texture, so the picture never holds
// pixels the camera did not draw. Main thread only.
class AvatarFigureCapture {
public:
    AvatarFigureCapture() = delete;

    // The PNG bytes; empty, with an error line, without a camera, a target
    // texture, a drawn frame or any of the rectangle inside the target.
    static std::vector<std::uint8_t> CaptureScreen(Engine::Camera* camera, int x, int width, int y, int height);
};

}  // namespace Nimbo
