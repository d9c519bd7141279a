/*
 * Feeds raw key, button and touch states into Input and reads them back through the polling calls
 * after RunFrames has advanced one frame. Key and mouse button go through the same table of steps,
 * so both are held to the same edge rules.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public NimboTest::EngineTest {};

TEST_F(InputTest, WhatIsFedBetweenFramesIsReadForTheWholeNextFrame) {
    struct Step {
        std::vector<bool> fed;  // the states fed before the frame, in order
        bool held;
        bool down;
        bool up;
    };
    // In the fifth row a press and a release arrive before the same frame: the key ends up not
    // held, yet both edges read true, so a quick tap is not lost. The sixth row feeds false to a
    // key already up and gets no second up edge.
    const Step steps[] = {
        {{true}, true, true, false}, {{}, true, false, false},           {{false}, false, false, true},
        {{}, false, false, false},   {{true, false}, false, true, true}, {{false}, false, false, false},
    };
    int frame = 0;
    for (const Step& s : steps) {
        for (bool held : s.fed) {
            Input::SetKey(KeyCode::Escape, held);
            Input::SetMouseButton(0, held);
        }
        RunFrames(1);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), s.held) << "frame " << frame;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), s.down) << "frame " << frame;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), s.up) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up) << "frame " << frame;
        ++frame;
    }
}

TEST_F(InputTest, OutOfRangeButtonsKeysAndTouchesReadAsNothing) {
    Input::SetMouseButton(7, true);
    Input::SetKey(static_cast<KeyCode>(9999), true);
    const Touch touch{3, {5, 6}, TouchPhase::Moved};
    Input::SetTouches({&touch, 1});
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // One touch was fed, so index 5 is past the end and reads as a touch with fingerId 0, not as
    // finger 3.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

}  // namespace
}  // namespace Engine
