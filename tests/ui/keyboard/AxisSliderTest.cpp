/*
 * Tests one frame at a time how the slider is pulled toward its target, slowed by friction and
 * bounced at the clamp. The position lives in currentPos and is written to the chosen axis.
 */
#include "ui/keyboard/AxisSlider.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace KeyboardModule {
namespace {

using AxisSliderTest = NimboTest::EngineTest;

TEST_F(AxisSliderTest, SlidesTowardTheTargetOnItsAxisAndBouncesAtTheClamp) {
    Engine::GameObject* object = Engine::GameObject::Create("Slide");
    object->transform()->SetLocalPosition({7, 8, 9});
    auto* slider = object->AddComponent<AxisSlider>();
    slider->Axis = EAxis::Y;
    slider->TargetPoint = {0, 10, 0};
    RunFrames(1, 0.02f);
    // v = 5.25 * 0.02 = 0.105, less friction 6 * 0.02: 0.0924; x += v * 0.02.
    EXPECT_NEAR(slider->slideVel, 0.0924f, 1e-6);
    // Y started at 8 but is overwritten from the slider's own position, which begins at 0; x and z
    // are left alone.
    EXPECT_NEAR(object->transform()->localPosition().y, 0.001848f, 1e-6);
    EXPECT_EQ(object->transform()->localPosition().x, 7);
    EXPECT_EQ(object->transform()->localPosition().z, 9);

    slider->TargetPoint = {0, 0, 0};
    slider->clampDistance = 1;
    slider->currentPos = 0.99f;
    slider->slideVel = 10;
    RunFrames(1, 0.02f);
    EXPECT_EQ(slider->currentPos, 1);
    // The pull is again 0.105, so it does not grow with distance. The speed goes 10, 9.895,
    // 8.7076; that step would pass the clamp at 1, so it is reversed and halved to about -4.354.
    EXPECT_NEAR(slider->slideVel, -(10 - 0.105f) * (1 - 0.12f) * 0.5f, 1e-4);

    slider->clampDistance = 300;
    slider->currentPos = 0.2f;  // inside the dead zone (0.55 squared): friction only
    slider->slideVel = 0;
    RunFrames(1, 0.02f);
    EXPECT_EQ(slider->slideVel, 0);
}

}  // namespace
}  // namespace KeyboardModule
