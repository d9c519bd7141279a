/*
 * Checks the values a curved canvas controller derives from its rectangle's width and its angle:
 * radius, segment count, tessellation size and the strip mesh of its collider. Each test builds
 * its controllers on new objects and runs a frame before using the radius, which reads 0 until
 * then. Later tests swap the collider for a new shape, gate it with a switch and load angle and
 * placement from preset components.
 */
#include "ui/curved/SuperCurvedController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Mesh.h"
#include "support/EngineTest.h"
#include "ui/curved/CanvasCurvedSetupper.h"
#include "ui/curved/CanvasSystem.h"
#include "ui/curved/CanvasTransformSetupper.h"

namespace VadevFramework {
namespace {

using namespace Engine;

class SuperCurvedControllerTest : public NimboTest::EngineTest {
protected:
    // Size and angle are both set before any frame runs, so the controller already has them when
    // it starts.
    SuperCurvedController* MakeController(glm::vec2 size, float angle) {
        GameObject* object = GameObject::Create<RectTransform>("Curved");
        static_cast<RectTransform*>(object->transform())->SetSizeDelta(size);
        auto* controller = object->AddComponent<SuperCurvedController>();
        controller->SetAngle(angle);
        return controller;
    }
};

TEST_F(SuperCurvedControllerTest, TheRadiusFollowsTheWidthAndTheSignOfTheAngle) {
    struct Case {
        float width;
        float angle;
        float radius;
    };
    // The radius is the width divided by the angle in radians: 1000 / pi = 318.30988 for 180
    // degrees. A negative angle turns the sign, and an angle or width of zero gives 0 instead of a
    // division by zero.
    const Case cases[] = {{1000, 180, 318.30988f}, {1000, -180, -318.30988f}, {1000, 0, 0}, {0, 90, 0}};
    for (const Case& c : cases) {
        SuperCurvedController* controller = MakeController({c.width, 100}, c.angle);
        EXPECT_EQ(controller->Radius(), 0) << "not started yet";
        RunFrames(1);
        EXPECT_NEAR(controller->Radius(), c.radius, 1e-3f) << c.width << " wide at " << c.angle;
        Object::Destroy(controller->gameObject());
    }
}

TEST_F(SuperCurvedControllerTest, SegmentsByAngleAndTheTesselationSize) {
    SuperCurvedController* controller = MakeController({1000, 500}, 90);
    struct Case {
        float angle;
        float segments;
    };
    // From 0 to 90 degrees the share of 16 segments rises from 0.01 to 0.5: 45 degrees gives 0.255
    // * 16 = 4.08. At 1 degree that line would give about 0.25, but the count never drops below 1
    // here.
    const Case cases[] = {
        {0, 1},  {-1, 1},  {1, 1}, {45, (0.01f + 0.5f * 0.49f) * 16}, {-45, (0.01f + 0.5f * 0.49f) * 16},
        {90, 8}, {360, 16}};
    for (const Case& c : cases) EXPECT_NEAR(controller->GetSegmentsByAngle(c.angle), c.segments, 1e-4f) << c.angle;
    controller->SetQuality(100);
    // The canvas angle of 90 gives 8 segments, so the size is 125 x 62.5. Passing true also
    // divides by the quality, giving 12.5 x 6.25.
    EXPECT_EQ(controller->GetTesslationSize(true), glm::vec2(1000, 500) / 8.0f / 10.0f) << "quality clamped to 10";
    EXPECT_EQ(controller->GetTesslationSize(false), glm::vec2(1000, 500) / 8.0f);
}

TEST_F(SuperCurvedControllerTest, TheColliderStripHasAtLeastEightPairsAndItsEdgesMeetTheDiameter) {
    SuperCurvedController* small = MakeController({1000, 500}, 10);
    RunFrames(1);
    auto mesh = small->CreateCyllinderColliderMesh(false);
    // Eight pairs make 16 vertices, with 7 quads between them at 6 indices each.
    EXPECT_EQ(mesh->vertices().size(), 16u);
    EXPECT_EQ(mesh->triangles().size(), 7u * 6);

    SuperCurvedController* half = MakeController({1000, 500}, 180);
    RunFrames(1);
    auto bent = half->CreateCyllinderColliderMesh(false);
    float r = half->Radius();
    // At 180 degrees the edges sit a quarter turn from the middle: sideways by the whole radius,
    // and a whole radius away from the middle in z.
    EXPECT_NEAR(bent->vertices().back().x, r, 1e-2f);
    EXPECT_NEAR(bent->vertices().back().z, -r, 1e-2f);
    EXPECT_NEAR(bent->vertices().front().x, -r, 1e-2f);
}

TEST_F(SuperCurvedControllerTest, AZeroAngleOrWidthBendsNothingAndLeavesNoNaN) {
    // Both cases lead to a radius of 0, one through the angle and the other through the width.
    for (glm::vec2 size : {glm::vec2(1000, 500), glm::vec2(0, 500)}) {
        SuperCurvedController* controller = MakeController(size, size.x == 0 ? 90.0f : 0.0f);
        RunFrames(1);
        auto mesh = controller->CreateCyllinderColliderMesh(false);
        for (const glm::vec3& v : mesh->vertices()) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
            EXPECT_EQ(v.z, 0);
        }
        Object::Destroy(controller->gameObject());
    }
}

TEST_F(SuperCurvedControllerTest, ANewColliderShapeReplacesTheOldOneAndTheSwitchGatesIt) {
    SuperCurvedController* controller = MakeController({1000, 500}, 90);
    RunFrames(1);
    controller->SetAngle(180);
    controller->Refresh();
    controller->CreateCollider();
    EXPECT_EQ(controller->gameObject()->GetComponents<MeshCollider>().size(), 1u);
    // This depth belongs to the new shape: the strip at 180 degrees is 318 deep, the one at 90
    // only about 186.
    EXPECT_NEAR(controller->meshCollider()->sharedMesh()->vertices().back().z, -controller->Radius(), 1e-2f);
    controller->SetColliderAllowed(false);
    // While the switch is off, a request to enable must leave the collider disabled.
    controller->EnableMeshCollider(true);
    EXPECT_FALSE(controller->meshCollider()->enabled());
    controller->SetColliderAllowed(true);
    controller->EnableMeshCollider(true);
    EXPECT_TRUE(controller->meshCollider()->enabled());
}

TEST_F(SuperCurvedControllerTest, PresetsApplyTheirEntryAndIgnoreMissingOnes) {
    SuperCurvedController* controller = MakeController({1000, 500}, 90);
    // Setup below is given no object, so the tag has to be in place for it to find this one.
    controller->gameObject()->SetTag(CanvasSystem::kCanvasRootTag);
    auto* angles = controller->gameObject()->AddComponent<CanvasCurvedSetupper>();
    angles->m_Angle = {120, 60};
    auto* placement = controller->gameObject()->AddComponent<CanvasTransformSetupper>();
    placement->m_Position = {{1, 2, 3}};
    // An empty list has no entry 0, so the scale stays at 1 while the position is still applied.
    placement->m_Scale = {};
    CanvasSystem().Setup();
    EXPECT_EQ(controller->Angle(), 120);
    EXPECT_EQ(controller->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(controller->transform()->localScale(), glm::vec3(1));
    angles->Setup(1);
    EXPECT_EQ(controller->Angle(), 60);
    // Index 2 is one past the two angles and -1 lies before the start; neither may read the lists
    // or change anything.
    angles->Setup(2);
    placement->Setup(-1);
    EXPECT_EQ(controller->Angle(), 60);
}

}  // namespace
}  // namespace VadevFramework
