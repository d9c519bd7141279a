/*
 * Checks how an animated view's show and hide completions behave when animations finish, interrupt
 * one another or lose their view. Show and Hide each take a callback that runs when their fade
 * ends; starting the opposite one midway drops the pending callback. Tests step frames by hand and
 * count callbacks in shown and hidden, while TakeHeard returns and clears what the presenter was
 * told.
 */
#include "ui/views/AnimViewBase.h"

#include <gtest/gtest.h>

#include "ui/views/SampleViews.h"

namespace VadevFramework::Samples {
namespace {

// The sample fade view, made from its template (over frames) before each test.
class AnimViewBaseTest : public SampleBundleTest {
protected:
    void SetUp() override {
        SampleBundleTest::SetUp();
        view = std::make_shared<SampleFadeView>();
        bool created = false;
        view->Create([&created] { created = true; });
        ASSERT_FALSE(created);  // its template loads over frames
        ASSERT_TRUE(RunUntil(created));
    }
    void TearDown() override {
        // The view is let go before the base fixture tears down what it was built on.
        view.reset();
        SampleBundleTest::TearDown();
    }
    float Alpha() const { return view->RootCanvas()->alpha(); }

    std::shared_ptr<SampleFadeView> view;
    int shown = 0;
    int hidden = 0;
};

TEST_F(AnimViewBaseTest, ShowingRunsTheEnterSequenceAndCompletesWithIt) {
    view->Show([this] { ++shown; });
    EXPECT_EQ(Alpha(), 0);  // put back to the start of the enter animation
    RunFrames(16);          // 0.25 s
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(shown, 0);
    // Sixteen frames being 0.25 s, thirty-two cover the 0.5 s fade in.
    RunFrames(16);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(TakeHeard(), "fade.OnShowCompleted");
    RunFrames(30);
    EXPECT_EQ(shown, 1);

    view->Hide([this] { ++hidden; });
    // Twenty frames are about 0.31 s, enough for the 0.25 s fade out.
    RunFrames(20);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(TakeHeard(), "fade.OnHideCompleted");
}

TEST_F(AnimViewBaseTest, HidingDuringTheEnterAnimationDropsTheShowsCompletion) {
    view->Show([this] { ++shown; });
    RunFrames(10);
    view->Hide([this] { ++hidden; });
    // Long enough for the dropped enter fade to have finished too, so a late completion would be
    // caught.
    RunFrames(60);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(TakeHeard(), "fade.OnHideCompleted");
    EXPECT_FALSE(view->Active());
}

TEST_F(AnimViewBaseTest, ShowingDuringTheHideAnimationDropsTheHidesCompletion) {
    view->Show([this] { ++shown; });
    RunFrames(40);
    view->Hide([this] { ++hidden; });
    // About 0.08 s into the 0.25 s fade out, so the hide is still running when the next Show
    // comes.
    RunFrames(5);
    view->Show([this] { ++shown; });
    RunFrames(60);
    EXPECT_EQ(hidden, 0);
    // One from the first Show, which had 40 frames to finish, and one from the Show that cut the
    // hide short.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(view->Active());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(AnimViewBaseTest, AHideCompletionThatShowsAgainKeepsTheNewEnterAnimation) {
    view->Show({});
    RunFrames(40);
    // The new Show starts inside the hide's own completion, so any clean-up of the hide sequence
    // must not take the new enter sequence with it.
    view->Hide([this] { view->Show([this] { ++shown; }); });
    RunFrames(60);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(AnimViewBaseTest, AViewObjectGoneMidAnimationCompletesNothing) {
    view->Show([this] { ++shown; });
    RunFrames(5);
    view.reset();
    RunFrames(60);
    EXPECT_EQ(shown, 0);
}

TEST_F(AnimViewBaseTest, DestroyMakesTheViewInactiveAndEndsItsObjects) {
    view->Show({});
    RunFrames(40);
    // Fetched before Destroy, as the view no longer gives out its root afterwards.
    Engine::CanvasGroup* group = view->RootCanvas();
    view->Destroy();
    EXPECT_EQ(group->alpha(), 0);  // still readable until the frame ends
    EXPECT_FALSE(view->Root());
}

}  // namespace
}  // namespace VadevFramework::Samples
