/*
 * Checks how InputManager merges the press and release answers of its handlers, and how
 * OrrinInputKeyHandler derives its answers from mouse and touch. The first test uses handlers with
 * fixed answers; the second feeds raw input, runs a frame and asks through the manager, so it also
 * covers the handler's own registration.
 */
#include "ui/input/InputManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "ui/input/OrrinInputKeyHandler.h"

namespace VadevFramework {
namespace {

using namespace Engine;

// Answers with whatever the test has stored, overwriting both outputs on each call.
struct Fixed final : IInputKeyHandler {
    bool down = false;
    bool up = false;
    void InputUpdate(bool& pointerDown, bool& pointerUp) override {
        pointerDown = down;
        pointerUp = up;
    }
};

class InputManagerTest : public NimboTest::EngineTest {
protected:
    void TearDown() override {
        // The manager holds the handlers by address and they are members of the fixture, so they
        // must be removed before it goes. A test may have added neither of them, so Remove must
        // also accept an unknown handler.
        InputManager::Remove(&a);
        InputManager::Remove(&b);
        EngineTest::TearDown();
    }
    Fixed a;
    Fixed b;
};

TEST_F(InputManagerTest, PressAndReleaseAreTheOrOverTheHandlersRegisteredOnce) {
    // Both start as true, so the check below passes only if InputUpdate writes false itself when
    // there is no handler.
    bool down = true;
    bool up = true;
    InputManager::InputUpdate(down, up);
    EXPECT_FALSE(down || up) << "no handlers";
    InputManager::Add(&a);
    // Added twice on purpose: the single Remove further down must be enough to silence `a`, which
    // a second entry would prevent.
    InputManager::Add(&a);
    InputManager::Add(&b);
    a.down = true;
    b.up = true;
    InputManager::InputUpdate(down, up);
    EXPECT_TRUE(down && up);
    InputManager::Remove(&a);
    InputManager::InputUpdate(down, up);
    EXPECT_FALSE(down);
    EXPECT_TRUE(up);
}

TEST_F(InputManagerTest, TheEngineHandlerReadsTheMouseButtonOrElseTheFirstTouch) {
    // Nothing here calls InputManager::Add; the component comes into the manager's list by itself.
    auto* handler = GameObject::Create(OrrinInputKeyHandler::kObjectName)->AddComponent<OrrinInputKeyHandler>();
    struct Case {
        const char* name;
        bool mouseDown;
        bool mouseUp;
        int touches;
        TouchPhase phase;
        bool down;
        bool up;
    };
    const Case cases[] = {
        {"nothing", false, false, 0, TouchPhase::Began, false, false},
        {"mouse down", true, false, 0, TouchPhase::Began, true, false},
        {"mouse down and up in one frame", true, true, 0, TouchPhase::Began, true, true},
        {"a touch begins", false, false, 1, TouchPhase::Began, true, false},
        {"a touch moves", false, false, 1, TouchPhase::Moved, false, false},
        {"a touch ends", false, false, 2, TouchPhase::Ended, false, true},
        {"a touch is cancelled", false, false, 1, TouchPhase::Canceled, false, true},
    };
    for (const Case& c : cases) {
        Input::Reset();
        if (c.mouseDown) Input::SetMouseButton(0, true);
        // With both flags set, the button goes down and up before the frame runs, so press and
        // release are both reported for that one frame.
        if (c.mouseUp) Input::SetMouseButton(0, false);
        // A count of 0 gives an empty list, so the phase in the mouse cases is never used. A count
        // of 2 gives two touches in the same phase.
        std::vector<Touch> touches(static_cast<size_t>(c.touches), Touch{0, {0, 0}, c.phase});
        Input::SetTouches(touches);
        RunFrames(1);
        bool down = false;
        bool up = false;
        InputManager::InputUpdate(down, up);
        EXPECT_EQ(down, c.down) << c.name;
        EXPECT_EQ(up, c.up) << c.name;
    }
    // Starts from a value other than the expected one, so Began shows that the call resets the
    // phase even when it returns false.
    TouchPhase phase = TouchPhase::Ended;
    Input::Reset();
    RunFrames(1);
    EXPECT_FALSE(OrrinInputKeyHandler::GetFirstTouchPhase(phase));
    EXPECT_EQ(phase, TouchPhase::Began);
    handler->SetEnabled(false);
    Input::SetMouseButton(0, true);
    RunFrames(1);
    bool down = false;
    bool up = false;
    InputManager::InputUpdate(down, up);
    EXPECT_FALSE(down) << "a disabled handler is not asked";
}

}  // namespace
}  // namespace VadevFramework
