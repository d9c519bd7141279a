#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "support/RenderScene.h"
#include "ui/curved/SuperArculaVertexEffect.h"
#include "ui/curved/SuperCurvedController.h"

namespace VadevFramework {
namespace {

using namespace Engine;

// A white panel 200 x 100 units (2 x 1 world units) in front of a camera of
// 90 degrees on the axis of the cylinder it bends onto, by 90 degrees: its
// edges come towards the camera and are drawn taller than its middle; the
// flat panel at the same distance is as tall everywhere and narrower.
class CurvedPanelRenderTest : public NimboTest::RenderTest {
protected:
    static constexpr float kAngle = 90;
    static constexpr float kScale = 0.01f;
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 100;

    // Radius of the cylinder in world units.
    static float Radius() { return kWidth / glm::radians(kAngle) * kScale; }

    std::shared_ptr<Texture2D> DrawPanel(bool curved) {
        Camera* camera = MakeCamera();
        camera->SetFieldOfView(90);
        GameObject* canvasObject = MakeCanvas(camera, RenderMode::WorldSpace);
        auto* rect = static_cast<RectTransform*>(canvasObject->transform());
        rect->SetSizeDelta({kWidth, kHeight});
        rect->SetPosition({0, 0, Radius()});
        rect->SetLocalScale(glm::vec3(kScale));
        if (curved) canvasObject->AddComponent<SuperCurvedController>()->SetAngle(kAngle);
        Image* panel = AddImage(canvasObject, "Panel", Color::white(), {0, 0}, {kWidth, kHeight});
        if (curved) panel->gameObject()->AddComponent<SuperArculaVertexEffect>();
        RunFrames(2);
        return Draw(camera);
    }

    // The lit pixels of column x.
    static int HeightAt(const Texture2D& picture, int x) {
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y) lit += PixelAt(picture, x, y).r > 127 ? 1 : 0;
        return lit;
    }

    // The drawn height in pixels of the panel's column seen at pixel x, at `distance` along the view.
    static float ExpectedHeight(float distance) { return kHeight * kScale / distance * kSize / 2; }
};

TEST_F(CurvedPanelRenderTest, ACurvedPanelIsDrawnBentAndTheFlatOneStraight) {
    constexpr int kEdge = 4;  // near the left edge of the picture
    const float viewX = (kEdge + 0.5f) / (kSize / 2.0f) - 1;
    const float theta = std::atan(std::abs(viewX));

    auto flat = DrawPanel(false);
    EXPECT_NEAR(HeightAt(*flat, 32), ExpectedHeight(Radius()), 1.5f);
    EXPECT_NEAR(HeightAt(*flat, 12), ExpectedHeight(Radius()), 1.5f);
    EXPECT_EQ(HeightAt(*flat, kEdge), 0) << "the flat panel ends before the picture's edge";

    FrameLoop::Reset();
    auto curved = DrawPanel(true);
    EXPECT_NEAR(HeightAt(*curved, 32), ExpectedHeight(Radius()), 1.5f);
    EXPECT_NEAR(HeightAt(*curved, kEdge), ExpectedHeight(Radius() * std::cos(theta)), 2.0f);
}

}  // namespace
}  // namespace VadevFramework
