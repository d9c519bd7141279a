/*
 * Exercises the cross fade of a graphic's renderer tint through an Image. A fade starts from the
 * tint of the moment, moves with the frames that RunFrames steps and ends exactly on its target,
 * while color() stays as it was set. The tests vary the clock, the duration, a second fade, the
 * alpha switch and the end of the object.
 */
#include "engine/canvas/Graphic.h"

#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << actual;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << actual;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << actual;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << actual;
}

class GraphicTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        image = GameObject::Create<RectTransform>("Image")->AddComponent<Image>();
    }

    Image* image = nullptr;
    const Color red{1, 0, 0, 1};
};

TEST_F(GraphicTest, CrossFadeMovesTheTintLinearlyAndLeavesTheColour) {
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
    image->CrossFadeColor(red.WithAlpha(0), 0.2f, true, true);
    RunFrames(1, 0.05f);
    // A quarter of the 0.2 s has passed, so green, blue and alpha, all on their way from 1 to 0,
    // stand at 1 - 0.25 = 0.75.
    ExpectNear(image->rendererColor(), {1, 0.75f, 0.75f, 0.75f});
    RunFrames(3, 0.05f);
    EXPECT_EQ(image->rendererColor(), red.WithAlpha(0));
    EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(GraphicTest, CrossFadeFollowsTheClockItIsGiven) {
    // At scale 0 the scaled clock stands still, so only a fade told to ignore the scale, by its
    // third argument, can advance.
    Time::SetTimeScale(0);
    image->CrossFadeColor(red, 0.2f, true, true);
    RunFrames(1, 0.1f);
    ExpectNear(image->rendererColor(), {1, 0.5f, 0.5f, 1});

    // This fade follows the stopped clock and takes the place of the first one. Were the first
    // still running, five more frames would bring the tint to red.
    image->CrossFadeColor(Color::white(), 0.2f, false, true);
    RunFrames(5, 0.1f);
    ExpectNear(image->rendererColor(), {1, 0.5f, 0.5f, 1});
}

TEST_F(GraphicTest, CrossFadeTakesEffectAtOnceWithoutDurationOrWhenInactive) {
    image->CrossFadeColor(red, 0, true, true);
    EXPECT_EQ(image->rendererColor(), red);
    // On an inactive object even a duration of 1 lands at once, with no frame run.
    image->gameObject()->SetActive(false);
    image->CrossFadeColor(Color::white(), 1, true, true);
    EXPECT_EQ(image->rendererColor(), Color::white());
}

TEST_F(GraphicTest, ANewCrossFadeReplacesTheRunningOne) {
    image->CrossFadeColor(red, 0.2f, true, true);
    RunFrames(1, 0.1f);
    // The fade without duration must also end the running one, or the frames below would carry the
    // tint on to red.
    image->CrossFadeColor(Color::white(), 0, true, true);
    RunFrames(3, 0.1f);
    EXPECT_EQ(image->rendererColor(), Color::white());
}

TEST_F(GraphicTest, AlphaIsKeptOrFadedAlone) {
    // With the last argument false the target's alpha of 0.2 is ignored and the tint keeps its
    // alpha of 1.
    image->CrossFadeColor(red.WithAlpha(0.2f), 0, true, false);
    EXPECT_EQ(image->rendererColor(), red);
    image->CrossFadeAlpha(0, 0.1f, true);
    RunFrames(2, 0.1f);
    EXPECT_EQ(image->rendererColor(), red.WithAlpha(0));
}

TEST_F(GraphicTest, ADestroyedGraphicEndsItsCrossFade) {
    image->CrossFadeColor(red, 0.2f, true, true);
    RunFrames(1, 0.1f);
    // Half of the fade is still to come at this point.
    Object::Destroy(image->gameObject());
    RunFrames(3, 0.1f);  // ASan: nothing touches the freed graphic
}

}  // namespace
}  // namespace Engine
