/*
 * Checks the spot a hover component writes into a picture's material from the position of the
 * laser's dot. A test enters the picture, aims, runs a frame and reads the "_Mouse" vector back.
 * Leaving resets it at once, without a frame.
 */
#include "ui/hover/DepthTexHover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/canvas/RectTransform.h"
#include "ui/support/LaserScene.h"

namespace VadevFramework {
namespace {

// A raw image 10 x 10 units at z 20, where the laser's dot lands.
class DepthTexHoverTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        LaserScene::SetUp();
        DriveFromCamera();
        Activate();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Picture");
        rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetSizeDelta({10, 10});
        rect->SetPosition({0, 0, 20});
        auto* image = object->AddComponent<Engine::RawImage>();
        // The fixture shares this material with the image, so it can read what the component
        // writes.
        material = std::make_shared<Engine::Material>();
        image->SetMaterial(material);
        hover = object->AddComponent<DepthTexHover>();
        hover->m_Render = Engine::Ref<Engine::RawImage>(image);
    }
    // Aims the laser at a world point at z 20.
    void AimAt(glm::vec2 at) {
        glm::vec3 d = glm::normalize(glm::vec3(at, 20));
        // Turning by a positive angle about x looks down, hence the minus on y. For (-5, 5) the
        // pitch is about -13.6 degrees and the yaw about -14.
        laserObject->transform()->SetEulerAngles(
            {glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
        // The slanted way to the plane is longer than 20: 21.2 for that corner.
        laser->SetDistance(glm::length(glm::vec3(at, 20)));
    }
    glm::vec4 Mouse() const { return material->GetVector("_Mouse"); }

    Engine::RectTransform* rect = nullptr;
    std::shared_ptr<Engine::Material> material;
    DepthTexHover* hover = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(DepthTexHoverTest, TheSpotFollowsTheDotFromTheImagesCentre) {
    hover->OnPointerEnter(pointer);
    RunFrames(1);
    EXPECT_NEAR(glm::length(Mouse()), 0, 1e-5);
    AimAt({-5, 5});  // the top-left corner
    RunFrames(1);
    // The corner lies half a width from the centre, and 0.5 * 0.05 = 0.025. The y value comes out
    // negative for a point above the centre, so that axis is flipped.
    EXPECT_NEAR(Mouse().x, -0.025f, 1e-4);
    EXPECT_NEAR(Mouse().y, -0.025f, 1e-4);
    hover->OnPointerExit(pointer);
    EXPECT_EQ(Mouse(), glm::vec4(0.0f));
    // The dot still moves over the picture, but after the exit it must no longer be followed.
    AimAt({5, -5});
    RunFrames(1);
    EXPECT_EQ(Mouse(), glm::vec4(0.0f));
}

TEST_F(DepthTexHoverTest, AnImageOfNoSizeLeavesTheSpotAlone) {
    rect->SetSizeDelta({0, 10});
    // A value other than zero shows that the spot was left untouched, not reset; dividing by the
    // width of 0 would spoil it.
    material->SetVector("_Mouse", {0.1f, 0.2f, 0, 0});
    hover->OnPointerEnter(pointer);
    RunFrames(1);
    EXPECT_EQ(Mouse(), glm::vec4(0.1f, 0.2f, 0, 0));
}

}  // namespace
}  // namespace VadevFramework
