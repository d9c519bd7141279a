/*
 * Checks the beam and the reticle dot of LaserBeam against the UI elements of PointerScene. Each
 * test turns the beam object with AimLaser and runs a frame; within it the input module finds the
 * hit, and the laser updates its length, dot and ring from it. The ring sizes given by Inner and
 * Outer are angles in degrees, while OuterDiameter is the width at distance 1. LaserCtrl on the
 * main camera links the beam to the module, so the setup order matters.
 */
#include "ui/input/LaserBeam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PointerScene.h"
#include "engine/assets/Material.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/MonoForwardRay.h"
#include "ui/input/SuperInputModule.h"

namespace VadevFramework {
namespace {

using namespace Engine;

// The pointer's scene layout: "LaserBeam" with the beam and the reticle,
// driven by the laser on the main camera (in place of the scene's plain
// forward ray).
class LaserBeamTest : public PointerScene {
protected:
    void SetUp() override {
        PointerScene::SetUp();
        Object::Destroy(pointer->gameObject());
        laserObject = GameObject::Create("LaserBeam");
        // Kept inactive while the dot, the line and the LaserBeam component are added, so the
        // laser wakes only when its children and the controller are in place.
        laserObject->SetActive(false);
        GameObject* dot = GameObject::Create(LaserBeam::kDotName);
        dot->transform()->SetParent(laserObject->transform(), false);
        dot->AddComponent<MeshRenderer>();
        GameObject* line = GameObject::Create(LaserBeam::kBeamName);
        line->transform()->SetParent(laserObject->transform(), false);
        line->AddComponent<LineRenderer>();
        laser = laserObject->AddComponent<LaserBeam>();
        // The camera is switched off for the same reason: LaserCtrl gets its beam and offset
        // before it wakes.
        camera->gameObject()->SetActive(false);
        auto* ctrl = camera->gameObject()->AddComponent<LaserCtrl>();
        ctrl->SetLaserBeam(laserObject->transform());
        ctrl->SetOriOffset({0, 0, 0});
        camera->gameObject()->SetActive(true);
        laserObject->SetActive(true);
    }

    // Takes the target as a direction from the origin, which must not be zero as it is normalized.
    // Pitch is negative for a target above, yaw is measured from +z towards +x: (2, 2, 10) gives a
    // pitch of about -11.1 and a yaw of about 11.3 degrees.
    void AimLaser(glm::vec3 target) {
        glm::vec3 d = glm::normalize(target);
        laserObject->transform()->SetEulerAngles(
            {glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
    }
    float Param(const char* name) const {
        return laserObject->transform()
            ->Find(LaserBeam::kDotName)
            ->gameObject()
            ->GetComponent<MeshRenderer>()
            ->sharedMaterial()
            ->GetFloat(name);
    }

    GameObject* laserObject = nullptr;
    LaserBeam* laser = nullptr;
};

TEST_F(LaserBeamTest, TheDotLandsOnTheHitPointAlsoWhenTheBeamObjectIsScaled) {
    for (float scale : {1.0f, 2.0f}) {
        laserObject->transform()->SetLocalScale(glm::vec3(scale));
        AimLaser({2, 2, 10});
        RunFrames(1);
        glm::vec3 hit = module->pointerEventData()->pointerCurrentRaycast.worldPosition;
        EXPECT_NEAR(glm::length(laser->DotWorldPos() - hit), 0, 1e-3f) << "scale " << scale;
        EXPECT_NEAR(laser->Distance(), glm::length(hit), 1e-3f);
        // The beam is a child of the scaled object, so its local length is divided by the scale: a
        // hit 10 units away at scale 2 needs a local z of 5.
        EXPECT_NEAR(laser->RayObj()->transform()->localScale().z, glm::length(hit) / scale, 1e-3f);
    }
}

TEST_F(LaserBeamTest, TheRingGrowsOverInteractiveElementsOnly) {
    struct Case {
        const char* name;
        glm::vec3 aim;
        bool interactable;
        float inner;
        float outer;
    };
    // Panel and Button carry click handlers (the scene's recorders); the
    // box's recorder too, so a plain image is made here.
    MakePlain({300, 0});
    const Case cases[] = {
        {"an interactive button", {-2, 0, 10}, true, 0.3f, 0.55f},
        {"a button that is not interactable", {-2, 0, 10}, false, 0.0f, 0.25f},
        {"a plain image", {3, 0, 10}, true, 0.0f, 0.25f},
    };
    for (const Case& c : cases) {
        // Applies to the button even in the plain image case, where the ray points elsewhere and
        // the small ring is expected regardless.
        button->GetComponent<Button>()->SetInteractable(c.interactable);
        AimLaser(c.aim);
        RunFrames(1);
        EXPECT_FLOAT_EQ(laser->Inner(), c.inner) << c.name;
        EXPECT_FLOAT_EQ(laser->Outer(), c.outer) << c.name;
    }
}

TEST_F(LaserBeamTest, ATapJumpsToTheGrownRingAndEndsAfterItsPulse) {
    MakePlain({300, 0});
    AimLaser({3, 0, 10});
    // Gives the ring time to settle on its resting size before it is measured.
    RunFrames(120);
    float rest = laser->OuterDiameter();
    laser->SetClick();
    RunFrames(1, 0.0625f);
    // Width of a 0.55 degree angle at distance 1, about 0.0096. The material gets this times the
    // beam length, so about 0.096 at a distance of 10.
    float grown = 2 * std::tan(glm::radians(0.55f) * 0.5f);
    EXPECT_NEAR(laser->OuterDiameter(), grown, 1e-6f);
    EXPECT_NEAR(Param("_OuterDiameter"), laser->Distance() * grown, 1e-4f);
    // The first frame after SetClick starts the pulse at its full size. Two more frames bring it
    // to 0.125 s, where it still runs, and a third to 0.1875 s, where it has ended.
    RunFrames(2, 0.0625f);
    EXPECT_TRUE(laser->ClickAnim()) << "0.125 s after the start";
    RunFrames(1, 0.0625f);
    EXPECT_FALSE(laser->ClickAnim()) << "0.1875 s after the start";
    // Smaller than the grown size but above the resting one: after the pulse the ring shrinks over
    // several frames and does not jump back.
    EXPECT_LT(laser->OuterDiameter(), grown);
    EXPECT_GT(laser->OuterDiameter(), rest);
}

TEST_F(LaserBeamTest, LeavingAPanelIntoEmptySpaceKeepsTheLastLength) {
    AimLaser({2, 2, 10});
    RunFrames(1);
    float length = laser->Distance();
    // Points straight away from the elements, so nothing is hit. The length is kept from the frame
    // before, while the ring is the small one.
    AimLaser({0, 0, -10});
    RunFrames(1);
    EXPECT_FLOAT_EQ(laser->Distance(), length);
    EXPECT_FLOAT_EQ(laser->Outer(), 0.25f);
}

TEST_F(LaserBeamTest, TheReticleIsARingOfTwoEdgesBuiltOnce) {
    RunFrames(1);
    auto mesh = laser->DotObj()->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // Two edges of 21 points make 42 vertices. The 20 segments between them take two triangles
    // each, which is 40 triangles or 120 indices.
    EXPECT_EQ(mesh->vertices().size(), 42u);
    EXPECT_EQ(mesh->triangles().size(), 120u);
    EXPECT_EQ(mesh->vertices()[1], glm::vec3(0, 1, 1));
    EXPECT_EQ(laser->DotObj()->GetComponent<MeshRenderer>()->sortingOrder(), 32767);
}

}  // namespace
}  // namespace VadevFramework
