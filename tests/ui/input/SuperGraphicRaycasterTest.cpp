/*
 * Tests how a canvas raycaster meets the pointer's ray: when it reports no hit, where a hit lies,
 * and which camera and priorities it gives in each render mode. The first two tests place or aim
 * the pointer, run a frame and read the result from the input module. The last one asks the
 * raycaster directly and runs no frame.
 */
#include "ui/input/SuperGraphicRaycaster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PointerScene.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "ui/input/MonoForwardRay.h"
#include "ui/input/SuperInputModule.h"

namespace VadevFramework {
namespace {

using namespace Engine;

class SuperGraphicRaycasterTest : public PointerScene {};

TEST_F(SuperGraphicRaycasterTest, ARayParallelToTheCanvasOrPointingAwayHitsNothing) {
    // The pointer sits on the near canvas's plane, or in front of it looking away.
    struct Case {
        const char* name;
        glm::vec3 from;
        glm::vec3 euler;
    };
    // Seen as directions, the three turns look along +x, straight down and along -z, so none of
    // these rays can cross the plane z = 10 at a single point ahead of it.
    const Case cases[] = {
        {"parallel to the canvas, in its plane", {0, 0, 10}, {0, 90, 0}},
        {"parallel, in front of it", {0, 0, 5}, {90, 0, 0}},
        {"in front of the canvas, facing the camera", {0, 0, 5}, {0, 180, 0}},
    };
    // With the far canvas gone, a hit on a canvas could come only from the near one.
    Object::Destroy(farCanvas->gameObject());
    for (const Case& c : cases) {
        pointer->transform()->SetPosition(c.from);
        pointer->transform()->SetEulerAngles(c.euler);
        RunFrames(1);
        EXPECT_EQ(CurrentHit(), nullptr) << c.name << " hit " << (CurrentHit() ? CurrentHit()->name() : "");
    }
}

TEST_F(SuperGraphicRaycasterTest, TheHitLiesOnTheGraphicWhereTheRayMeetsIt) {
    // The aim is 0.25 world units, or 25 canvas units, above the button's centre. That is inside
    // its half height of 50 and tells the hit point apart from the centre.
    AimAt({-2, 0.25f, 10});
    RunFrames(1);
    const RaycastResult& hit = module->pointerEventData()->pointerCurrentRaycast;
    ASSERT_EQ(hit.gameObject.Get(), button);
    EXPECT_NEAR(glm::length(hit.worldPosition - glm::vec3(-2, 0.25f, 10)), 0, 1e-3f);
    // The normal points back from the canvas towards the camera.
    EXPECT_EQ(hit.worldNormal, glm::vec3(0, 0, -1));
    // The button is the second graphic made on its canvas, after the panel at depth 0.
    EXPECT_EQ(hit.depth, 1);
    // The screen position must be the hit point as the main camera projects it.
    glm::vec3 screen = camera->WorldToScreenPoint({-2, 0.25f, 10});
    EXPECT_NEAR(hit.screenPosition.x, screen.x, 0.01f);
    EXPECT_NEAR(hit.screenPosition.y, screen.y, 0.01f);
}

TEST_F(SuperGraphicRaycasterTest, AnOverlayCanvasHasNoEventCameraAndTakesItsSortingOrderAsPriority) {
    auto* raycaster = nearCanvas->gameObject()->GetComponent<SuperGraphicRaycaster>();
    // No camera was set on the canvas, yet in world space the raycaster answers with the main
    // camera.
    EXPECT_EQ(raycaster->eventCamera(), camera);
    EXPECT_EQ(raycaster->sortOrderPriority(), BaseRaycaster::kNoPriority);
    nearCanvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    nearCanvas->SetSortingOrder(4);
    EXPECT_EQ(raycaster->eventCamera(), nullptr);
    EXPECT_EQ(raycaster->sortOrderPriority(), 4);
    EXPECT_EQ(raycaster->renderOrderPriority(), 0);
    nearCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(raycaster->eventCamera(), nullptr) << "no world camera set";
}

}  // namespace
}  // namespace VadevFramework
