/*
 * Checks how the laser pointer takes over an existing beam object and which hits it reports. The
 * dot and the line are built first, because adding the pointer already hides the line and reads
 * the dot, with no frame run in between. Later frames turn the aimed ray into enter and exit
 * callbacks.
 */
#include "ui/input/SuperLaserPointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "PointerScene.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "ui/input/LaserBeam.h"

namespace VadevFramework {
namespace {

using namespace Engine;

class SuperLaserPointerTest : public PointerScene {};

TEST_F(SuperLaserPointerTest, HidesTheBeamAndReportsInteractiveHitsOnly) {
    GameObject* beam = GameObject::Create("LaserBeam");
    GameObject* dot = GameObject::Create(LaserBeam::kDotName);
    dot->transform()->SetParent(beam->transform(), false);
    dot->transform()->SetLocalScale(glm::vec3(0.5f));
    dot->AddComponent<SpriteRenderer>();
    GameObject* line = GameObject::Create(LaserBeam::kBeamName);
    line->transform()->SetParent(beam->transform(), false);
    line->AddComponent<LineRenderer>();
    auto* visual = GameObject::Create("Visual")->AddComponent<SuperLaserPointer>();
    EXPECT_FALSE(line->activeSelf());
    EXPECT_EQ(visual->DefaultScale(), glm::vec3(0.5f));
    // 32767 is the largest signed 16-bit value, so no sorting order in that range can place
    // another sprite above the dot.
    EXPECT_EQ(dot->GetComponent<SpriteRenderer>()->sortingOrder(), 32767);

    std::vector<glm::vec3> entered;
    int exits = 0;
    visual->EnterAction = [&](glm::vec3 at) { entered.push_back(at); };
    visual->ExitAction = [&] { ++exits; };
    MakePlain({300, 0});
    AimAt({3, 0, 10});
    RunFrames(1);
    EXPECT_TRUE(entered.empty()) << "a plain image is not interactive";
    AimAt({-2, 0, 10});
    RunFrames(1);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_NEAR(glm::length(entered[0] - glm::vec3(-2, 0, 10)), 0, 1e-3f);
    // One exit in total over both frames, although the plain image raised no enter.
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace VadevFramework
