/*
 * Drives the shared UIManager through entering, quitting and popping sample screens, and compares
 * the order of the notices with an expected string. Presenter hooks, call completions and the
 * manager's two events all write to one list, which TakeHeard returns and empties. The panel
 * completes within the call, while the fading screen needs frames to run, which lets a test
 * interrupt it halfway.
 */
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "ui/views/SampleViews.h"

namespace VadevFramework::Samples {
namespace {

constexpr int kPanel = 40;
constexpr int kMissing = 41;
constexpr int kFade = 42;
constexpr int kUnregistered = 45;

// The view manager over the sample screens, registered under their view
// ids; its notices are noted with the presenters' hooks.
class UIManagerTest : public SampleBundleTest {
protected:
    // The manager is a single instance that outlives each test, so its views and its stack are
    // emptied before the events are attached.
    void SetUp() override {
        SampleBundleTest::SetUp();
        Container::Regist<IView, SamplePanelView>(kPanel);
        Container::Regist<IView, MissingView>(kMissing);
        Container::Regist<IView, SampleFadeView>(kFade);
        Manager().ResetDic();
        Manager().ResetStack();
        Manager().AddOnViewEnterCompletedEvent(m_EnterDone);
        Manager().AddOnViewQuitCompletedEvent(m_QuitDone);
    }
    // Takes the events off first, because they belong to this fixture and the manager lives on
    // after it.
    void TearDown() override {
        Manager().RemoveOnViewEnterCompletedEvent(m_EnterDone);
        Manager().RemoveOnViewQuitCompletedEvent(m_QuitDone);
        Manager().ResetDic();
        Manager().ResetStack();
        SampleBundleTest::TearDown();
    }
    static UIManager& Manager() { return UIManager::Instance(); }
    // The action holds its own copy of the text, so it can run after the caller's string is gone.
    static Action Note(std::string text) {
        return [text] { Heard().push_back(text); };
    }

private:
    // Kept as members so that TearDown can hand the manager the same delegates that SetUp added.
    OnViewSwitchDelegate m_EnterDone{[](int id) { Heard().push_back("enter-done " + std::to_string(id)); }};
    OnViewSwitchDelegate m_QuitDone{[](int id) { Heard().push_back("quit-done " + std::to_string(id)); }};
};

TEST_F(UIManagerTest, EntersAScreenFromItsBundleAndEndsItWithDestroy) {
    // No frame is run here: creation, show and focus all happen inside Enter. The call's own
    // completion comes after OnShowCompleted but before OnFocus, and the manager's event comes
    // last.
    Manager().Enter(kPanel, EnterOptions::PushStack, Note("entered"));
    EXPECT_EQ(TakeHeard(),
              "Install OnCreate OnCreateCompleted(Sample) OnShowStart OnShowCompleted entered OnFocus enter-done 40");
    Engine::Transform* root = canvas->transform()->Find("SamplePanelView(Clone)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<Engine::CanvasGroup>()->alpha(), 1);

    // The flags are combined: one takes the screen off the stack, so the Pop below finds nothing,
    // and the other removes its object once it is hidden. The completion runs only after
    // Uninstall.
    Manager().Quit(kPanel, QuitOptions::LeaveStack | QuitOptions::Destroy, Note("quit"));
    EXPECT_EQ(TakeHeard(), "OnHideStart OnHideCompleted OnDestroy Uninstall quit quit-done 40");
    EXPECT_FALSE(canvas->transform()->Find("SamplePanelView(Clone)"));
    EXPECT_FALSE(Manager().Pop());  // the stack is empty

    Manager().Enter(kPanel);  // a new view object with a new presenter
    EXPECT_EQ(TakeHeard(),
              "Install OnCreate OnCreateCompleted(Sample) OnShowStart OnShowCompleted OnFocus enter-done 40");
}

TEST_F(UIManagerTest, AnAnimatedScreenCompletesOverFramesOnce) {
    int entered = 0;
    Manager().Enter(kFade, EnterOptions::None, [&entered] { ++entered; });
    // Far more frames than the animation needs, so a completion that fired again on a later frame
    // would raise the counter above 1.
    RunFrames(90);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(TakeHeard(), "fade.OnShowCompleted enter-done 42");
    int quit = 0;
    Manager().Quit(kFade, QuitOptions::None, [&quit] { ++quit; });
    RunFrames(30);
    EXPECT_EQ(quit, 1);
    EXPECT_EQ(TakeHeard(), "fade.OnHideCompleted quit-done 42");
}

TEST_F(UIManagerTest, EnteringDuringTheQuitAnimationCancelsTheQuitAndItsDestroy) {
    Manager().Enter(kFade);
    RunFrames(90);
    // Throws away the notices of the first entry, so that the check below sees only what follows
    // the quit.
    TakeHeard();
    int quit = 0;
    int entered = 0;
    Manager().Quit(kFade, QuitOptions::Destroy, [&quit] { ++quit; });
    RunFrames(5);
    // Five frames in, the hide is still running. This entry drops the quit's completion and its
    // Destroy, so quit stays 0, no hide notice is heard and the object remains.
    Manager().Enter(kFade, EnterOptions::None, [&entered] { ++entered; });
    RunFrames(90);
    EXPECT_EQ(quit, 0);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(TakeHeard(), "fade.OnShowCompleted enter-done 42");
    EXPECT_TRUE(canvas->transform()->Find("SampleFadeView(Clone)"));
}

TEST_F(UIManagerTest, QuittingDuringTheEnterAnimationDropsTheEntrysCompletion) {
    // A full entry and quit come first. The view is then already made and hidden, so the entry
    // interrupted below is in its show animation and not in creation.
    Manager().Enter(kFade);
    RunFrames(90);
    Manager().Quit(kFade);
    RunFrames(30);
    TakeHeard();
    int entered = 0;
    Manager().Enter(kFade, EnterOptions::None, [&entered] { ++entered; });
    RunFrames(5);
    // The quit wins: the entry's completion is dropped for good, and after 90 frames only the hide
    // has been reported.
    Manager().Quit(kFade);
    RunFrames(90);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(TakeHeard(), "fade.OnHideCompleted quit-done 42");
}

TEST_F(UIManagerTest, AScreenWhoseTemplateFailsToLoadRaisesAndIsNotLeftEntered) {
    NimboTest::LogCapture log;
    int entered = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {  // the second entry tries again instead of only focusing
        try {
            // With the default load setting the failure reaches the caller as an exception, and
            // the entry's completion is not run.
            Manager().Enter(kMissing, EnterOptions::None, [&entered] { ++entered; });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), " ## Uni Exception ## Cls:MissingView Func:Create Info:Load res failed !");
        }
    }
    EXPECT_EQ(entered, 0);
    int quit = 0;
    // The quit completes at once even though no view was ever made, so a caller waiting on it is
    // not left hanging.
    Manager().Quit(kMissing, QuitOptions::None, [&quit] { ++quit; });
    EXPECT_EQ(quit, 1);
}

TEST_F(UIManagerTest, AScreenWhoseTemplateFailsToLoadOverFramesIsNotLeftEntered) {
    // Loading now spans frames, so Enter returns before the failure is known and the error is
    // logged instead of thrown to the caller.
    UISetting::SetDefaultAssetLoadParam(ResLoadParam(true, AssetLocation::StreamingAssets));
    NimboTest::LogCapture log;
    int entered = 0;
    int quit = 0;
    Manager().Enter(kMissing, EnterOptions::None, [&entered] { ++entered; });
    // Comes while the template is still loading, so it has to wait for the outcome of the load.
    Manager().Quit(kMissing, QuitOptions::None, [&quit] { ++quit; });
    RunFrames(5);
    EXPECT_EQ(quit, 1) << "a quit while the template loaded completes when the load fails";

    for (int attempt = 1; attempt <= 2; ++attempt) {  // each entry tries again instead of only focusing
        Manager().Enter(kMissing, EnterOptions::None, [&entered] { ++entered; });
        RunFrames(5);
        // The entry before the loop logged the message once, so the count is 2 after the first
        // attempt and 3 after the second. An entry that merely focused would leave it unchanged.
        EXPECT_EQ(log.Count(" ## Uni Exception ## Cls:MissingView Func:Create Info:Load res failed !"),
                  static_cast<size_t>(attempt + 1));
    }
    EXPECT_EQ(entered, 0);
    Manager().Quit(kMissing, QuitOptions::None, [&quit] { ++quit; });
    EXPECT_EQ(quit, 2);
    // The setting is static and would otherwise carry over into later tests.
    UISetting::SetDefaultAssetLoadParam(ResLoadParam::Default);
}

TEST_F(UIManagerTest, AViewIdWithoutAViewIsLoggedAndNeverCallsBack) {
    NimboTest::LogCapture log;
    int entered = 0;
    // The id has no registration, so Enter logs the error and returns without throwing, and its
    // completion is dropped.
    Manager().Enter(kUnregistered, EnterOptions::PushStack, [&entered] { ++entered; });
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:Container Func:Resolve Type:VadevFramework.IView Name:45 Info:Unregistered"));
}

TEST_F(UIManagerTest, PopGoesBackToTheGroupBelow) {
    Manager().Enter(kPanel, EnterOptions::PushStack);
    Manager().Enter(kFade, EnterOptions::PushStack);
    RunFrames(90);
    TakeHeard();
    bool back = false;
    // The panel stayed shown under the fading screen, so it gets only OnFocus and no second show.
    // That focus comes after the top screen has hidden and before quit-done.
    EXPECT_TRUE(Manager().Pop([&back] { back = true; }));
    RunFrames(30);
    EXPECT_TRUE(back);
    EXPECT_EQ(TakeHeard(), "fade.OnHideCompleted OnFocus quit-done 42");
    // Covers the popped screen too, since Pop hid it without destroying it. The panel has no
    // animation to wait for, so its object is gone when the call returns.
    Manager().QuitAll(QuitOptions::Destroy);
    EXPECT_FALSE(canvas->transform()->Find("SamplePanelView(Clone)"));
    EXPECT_TRUE(canvas->transform()->Find("SampleFadeView(Clone)"));  // destroyed once its hide animation ends
    RunFrames(30);
    EXPECT_FALSE(canvas->transform()->Find("SampleFadeView(Clone)"));
}

}  // namespace
}  // namespace VadevFramework::Samples
