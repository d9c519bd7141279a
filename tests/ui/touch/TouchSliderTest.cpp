/*
 * Drives a touch slider with simulated gestures while a laser points at its rectangle, and checks
 * the resulting slider value. Taps set the value from where the laser's dot falls; drags add
 * finger travel times speed. The tests send OnPointerEnter before gesturing, and the drag test
 * shows that OnPointerExit ends the response. Which finger count drags depends on the space ray
 * mode held by ThreeDofManager.
 */
#include "ui/touch/TouchSlider.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "platform/touch/Gesture.h"
#include "ui/support/LaserScene.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

using Platform::GestureKind;

// A slider 10 units wide at z 20, where the laser's dot lands (the laser at
// the origin, 20 long, driven from the main camera).
class TouchSliderTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        LaserScene::SetUp();
        DriveFromCamera();
        Activate();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Brightness");
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetSizeDelta({10, 2});
        rect->SetPosition({0, 0, 20});
        slider = object->AddComponent<Engine::Slider>();
        touch = object->AddComponent<TouchSlider>();
        touch->m_Slider = Engine::Ref<Engine::Slider>(slider);
        touch->SetSpeed(0.002f);
        RunFrames(1);
    }
    // Turns the laser about the vertical axis; negative angles point left of the slider, positive
    // ones right.
    void Aim(float yawDegrees) { laserObject->transform()->SetEulerAngles({0, yawDegrees, 0}); }

    Engine::Slider* slider = nullptr;
    TouchSlider* touch = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(TouchSliderTest, ATapSetsTheValueWhereTheDotIsOnTheRectangle) {
    touch->OnPointerEnter(pointer);
    Gesture(1, static_cast<int>(GestureKind::SimpleTap));
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    // At z 20 this angle lands 10 or more units left of centre, well past the edge at -5.
    Aim(-30);  // left of the rectangle: the slider keeps to its minimum
    Gesture(1, static_cast<int>(GestureKind::SimpleTap));
    EXPECT_EQ(slider->value(), 0);
    // Aims 2.5 units right of centre: on a rectangle running from -5 to 5 that is (2.5 + 5) / 10 =
    // 0.75. The factor turns radians into degrees.
    Aim(atan(2.5f / 20) * 57.29578f);
    Gesture(1, static_cast<int>(GestureKind::SimpleTap));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-2);
}

// With no width there is no fraction to work out, so the earlier 0.3 has to survive the tap.
TEST_F(TouchSliderTest, AZeroSizeRectangleSetsNothing) {
    static_cast<Engine::RectTransform*>(touch->transform())->SetSizeDelta({0, 0});
    slider->SetValue(0.3f);
    touch->OnPointerEnter(pointer);
    Gesture(1, static_cast<int>(GestureKind::SimpleTap));
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
}

TEST_F(TouchSliderTest, OutsideSpaceRayModeTwoFingersDragAndOneFingerDoesNot) {
    std::vector<bool> swipes;
    touch->SwipeAction = [&](bool ended) { swipes.push_back(ended); };
    touch->OnPointerEnter(pointer);
    Gesture(1, static_cast<int>(GestureKind::TouchStart));
    Gesture(1, static_cast<int>(GestureKind::Swipe), 100, 0);
    // Had one finger dragged, 100 units at 0.002 would have moved the value to 0.2.
    EXPECT_EQ(slider->value(), 0);
    Gesture(2, static_cast<int>(GestureKind::TouchStart));
    EXPECT_TRUE(touch->IsCtrl());
    Gesture(2, static_cast<int>(GestureKind::TouchDown), 100, 0);
    // 100 units times 0.002 a unit.
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5);
    Gesture(2, static_cast<int>(GestureKind::TouchUp));
    EXPECT_FALSE(touch->IsCtrl());
    // The exact list also proves that no further calls came from the one-finger gestures before.
    EXPECT_EQ(swipes, (std::vector<bool>{false, true}));
    touch->OnPointerExit(pointer);
    // The same drag as before; if it still counted, the value would reach 0.4.
    Gesture(2, static_cast<int>(GestureKind::TouchDown), 100, 0);
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5);
}

TEST_F(TouchSliderTest, InSpaceRayModeOneFingerDragsHalfAsFastAgain) {
    // Both switches are set before the pointer enters, so the whole gesture runs in space ray
    // mode.
    ThreeDofManager::Instance().SetIsThreeDofRayEnable(true);
    ThreeDofManager::Instance().SetIsThreeDofEnable(true);
    touch->OnPointerEnter(pointer);
    Gesture(1, static_cast<int>(GestureKind::TouchStart));
    Gesture(1, static_cast<int>(GestureKind::Swipe), 100, 0);
    EXPECT_NEAR(slider->value(), 0.3f, 1e-5);  // 0.003 a unit
}

}  // namespace
}  // namespace VadevFramework
