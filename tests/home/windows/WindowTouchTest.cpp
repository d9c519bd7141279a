#include "home/windows/WindowTouch.h"

#include <gtest/gtest.h>

namespace NimboTest {
namespace {

using Nimbo::WindowTouch;

// A window 200 wide and 100 high, its top-left corner at (-100, 50), 2 deep.
const WindowTouch::Corners kWindow{glm::vec3(-100, -50, 2), glm::vec3(-100, 50, 2), glm::vec3(100, 50, 2),
                                   glm::vec3(100, -50, 2)};

TEST(WindowTouch, TheRatioRunsFromTheTopLeftCornerToTheBottomRightOne) {
    struct Case {
        glm::vec2 hover;
        glm::vec2 ratio;
    };
    const Case cases[] = {
        {{-100, 50}, {0, 0}},        {{100, -50}, {1, 1}}, {{0, 0}, {0.5f, 0.5f}},
        {{-50, 25}, {0.25f, 0.25f}}, {{100, 50}, {1, 0}},  {{-100, -50}, {0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 ratio = WindowTouch::Ratio(c.hover, kWindow);
        EXPECT_FLOAT_EQ(ratio.x, c.ratio.x) << c.hover.x << "," << c.hover.y;
        EXPECT_FLOAT_EQ(ratio.y, c.ratio.y) << c.hover.x << "," << c.hover.y;
    }
}

TEST(WindowTouch, AMoveIsTenThousandWithOneFingerAndOneWithMoreOtherPhasesTheirNumber) {
    using Engine::TouchPhase;
    struct Case {
        TouchPhase phase;
        int fingers;
        int action;
    };
    const Case cases[] = {
        {TouchPhase::Moved, 1, 10000}, {TouchPhase::Moved, 2, 1},    {TouchPhase::Moved, 3, 1},
        {TouchPhase::Began, 1, 0},     {TouchPhase::Began, 2, 0},    {TouchPhase::Stationary, 1, 2},
        {TouchPhase::Ended, 1, 3},     {TouchPhase::Canceled, 2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowTouch::Action(c.phase, c.fingers), c.action)
            << Engine::EnumToString(c.phase) << " with " << c.fingers;
}

TEST(WindowTouch, APhoneTouchLandsOnTheWindowAsOnAScreenOf2400By1080) {
    struct Case {
        glm::vec2 touch;
        glm::vec3 point;
    };
    const Case cases[] = {
        {{0, 0}, {-100, -50, 2}},
        {{2400, 1080}, {100, 50, 2}},
        {{1200, 540}, {0, 0, 2}},
        {{600, 270}, {-50, -25, 2}},
    };
    for (const Case& c : cases) {
        const glm::vec3 point = WindowTouch::PhonePoint(c.touch, kWindow);
        EXPECT_FLOAT_EQ(point.x, c.point.x) << c.touch.x;
        EXPECT_FLOAT_EQ(point.y, c.point.y) << c.touch.y;
        EXPECT_FLOAT_EQ(point.z, c.point.z);
    }
}

}  // namespace
}  // namespace NimboTest
