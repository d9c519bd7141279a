#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/canvas/Canvas.h"
#include "support/EngineTest.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class RenderTexture;
class Sprite;
struct Rect;
class Texture2D;
}  // namespace Engine

namespace NimboTest {

// The base of the tests that draw: skipped where no graphics device can be
// made. Scenes are small: a camera at the origin looking along +z into a
// square render texture, canvases over its whole picture, pixels read back
// with the lower-left corner at (0, 0).
class RenderTest : public EngineTest {
protected:
    static constexpr int kSize = 64;

    void SetUp() override;

    // A camera drawing into a new kSize x kSize target, cleared to black.
    Engine::Camera* MakeCamera(const std::string& name = "Camera");
    // A canvas of kSize x kSize units: a camera-space one over `camera`'s
    // picture, or a world-space one (then placed by the test).
    Engine::GameObject* MakeCanvas(Engine::Camera* camera,
                                   Engine::RenderMode mode = Engine::RenderMode::ScreenSpaceCamera);
    // An image of `size` units with its centre at `centre` (from the parent's centre).
    static Engine::Image* AddImage(Engine::GameObject* parent, const std::string& name, Engine::Color color,
                                   glm::vec2 centre, glm::vec2 size);
    // Builds the meshes (one frame), renders the camera and reads its picture back.
    static std::shared_ptr<Engine::Texture2D> Draw(Engine::Camera* camera);
    // The pixel at (x, y) from the lower left of a read-back picture.
    static glm::ivec4 PixelAt(const Engine::Texture2D& picture, int x, int y);
    // Each channel of that pixel within `tolerance` of `expected`.
    static void ExpectPixel(const Engine::Texture2D& picture, int x, int y, glm::ivec4 expected, int tolerance = 2);
    // A 2 x 2 RGBA texture, point sampled: top row red, green; bottom row blue, white.
    static std::shared_ptr<Engine::Texture2D> Quadrants();
    // A sprite over `rect` of the texture.
    static std::shared_ptr<Engine::Sprite> SpriteOver(std::shared_ptr<Engine::Texture2D> texture, Engine::Rect rect);

    static constexpr glm::ivec4 kRed{255, 0, 0, 255};
    static constexpr glm::ivec4 kGreen{0, 255, 0, 255};
    static constexpr glm::ivec4 kBlue{0, 0, 255, 255};
    static constexpr glm::ivec4 kBlack{0, 0, 0, 255};
    static constexpr glm::ivec4 kWhite{255, 255, 255, 255};
};

// "(r, g, b, a)" for messages.
std::string PixelText(glm::ivec4 pixel);

}  // namespace NimboTest
