#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderTexture;
class Texture;

// The engine's graphics back-end: OpenGL ES 3 through EGL, headless (Mesa's
// surfaceless platform: its software rasteriser without a GPU, the GPU
// where there is one). The device is made at the first call; when none can
// be made, one error line says so and every call draws nothing and returns
// false. It keeps the device's copy of each texture drawn, filled again
// only when the texture's content version moved on, and the screen: the
// target of cameras without one (Screen's size). Main thread only.
class GlRenderer {
public:
    // Whether there is a device (made now if not tried yet).
    static bool Available();
    // Draws what the camera sees into its target (SceneDrawList tells the order).
    static bool Render(Camera& camera);
    // Graphics::Blit.
    static bool Blit(const Texture* source, RenderTexture* destination, const Material* material);
    // The rectangle (x, y from the lower left, within the target) of
    // `target` (null: the screen) as 8-bit RGBA, rows bottom up.
    static bool ReadPixels(RenderTexture* target, int x, int y, int width, int height, std::vector<std::uint8_t>& rgba);
    // How many times a texture's pixels went to the device so far.
    static std::uint64_t textureUploads();
};

}  // namespace Engine
