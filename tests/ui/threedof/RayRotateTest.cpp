/*
 * Drives RayRotate with a simulated stick, joystick buttons and keyboard keys, and watches what
 * comes out: touch notices, taps, events and the rotation of the laser. The fixture adds the
 * component to the laser object, activates it and listens to the TouchEventController for touch
 * starts and lifts. Input is set between frames and takes effect in the next one, so each change
 * of a key or an axis is followed by a frame.
 */
#include "ui/threedof/RayRotate.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "platform/touch/Gesture.h"
#include "ui/input/TouchEventController.h"
#include "ui/support/LaserScene.h"

namespace VadevFramework {
namespace {

using Engine::Input;
using Engine::KeyCode;
using Platform::GestureKind;
using Strings = std::vector<std::string>;

class RayRotateTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        LaserScene::SetUp();
        rotate = laserObject->AddComponent<RayRotate>();
        // Set before Activate, so the component already has its speed when it wakes.
        rotate->m_DeltaSpeed = {0.02f, 0.02f};
        Activate();
        TouchEventController& touch = TouchEventController::Instance();
        touch.OnTouchStart.AddListener([this] { notices.push_back("OnTouchStart"); });
        touch.OnTouchUp.AddListener([this] { notices.push_back("OnTouchUp"); });
        RunFrames(1);
    }
    // One frame down and one frame up make a complete press; without the second frame the next
    // press could follow with no release seen between them.
    void Press(KeyCode key) {
        Input::SetKey(key, true);
        RunFrames(1);
        Input::SetKey(key, false);
        RunFrames(1);
    }

    RayRotate* rotate = nullptr;
    Strings notices;
};

TEST_F(RayRotateTest, AHeldStickIsOneTouchThatTurnsTheLaserAndIgnoresThePad) {
    Input::SetAxisRaw("Horizontal", 0.5f);
    RunFrames(1);
    EXPECT_EQ(notices, Strings{"OnTouchStart"});
    glm::quat before = laserObject->transform()->rotation();
    // The notice still goes out, as the list below shows, but the turn goes on: only the axis
    // returning to 0 ends it.
    Gesture(1, static_cast<int>(GestureKind::TouchUp));  // the pad's lift is ignored while the stick is held
    RunFrames(3);
    EXPECT_TRUE(rotate->IsTouchStart());
    EXPECT_NE(laserObject->transform()->rotation(), before);
    EXPECT_GT(laserObject->transform()->eulerAngles().y, 0);
    Input::SetAxisRaw("Horizontal", 0);
    RunFrames(1);
    EXPECT_FALSE(rotate->IsTouchStart());
    EXPECT_EQ(notices, (Strings{"OnTouchStart", "OnTouchUp", "OnTouchUp"}));  // the pad's, then the stick's
}

TEST_F(RayRotateTest, ButtonsTapGoBackAndGoHome) {
    // Drops whatever the set-up sent, so the later comparison holds only the events of the two
    // presses.
    TakeEvents();
    int taps = 0;
    TouchEventController::Instance().OnSimpleTap.AddListener([&] { ++taps; });
    Press(KeyCode::JoystickButton0);
    Press(KeyCode::RightShift);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(TakeEvents(), (Strings{"JoyClick", "JoyClick"}));
    EXPECT_TRUE(laser->ClickAnim());

    std::vector<int> android;
    // The callback is bound to a member function, so a small object with a pointer to the list
    // takes the place of a lambda.
    struct Recorder {
        std::vector<int>* ids;
        void On(int key, const Engine::ObjectArray&) { ids->push_back(key); }
    } recorder{&android};
    // Declared after the recorder and the list, so it is destroyed before both of them.
    EventRegisterHelper helper(EventSystemManager::Instance());
    helper.Register(AndroidEventID::BackBtnDown, OnEvent::Bind<&Recorder::On>(&recorder));
    helper.Register(AndroidEventID::HomeBtnDown, OnEvent::Bind<&Recorder::On>(&recorder));
    Press(KeyCode::JoystickButton1);
    Press(KeyCode::LeftAlt);
    EXPECT_EQ(android, (std::vector<int>{static_cast<int>(AndroidEventID::BackBtnDown),
                                         static_cast<int>(AndroidEventID::HomeBtnDown)}));
}

}  // namespace
}  // namespace VadevFramework
