/*
 * Shows each guide screen through UIManager, feeds it clicks, swipes or taps and checks its
 * picture, its sounds and the moment it reports being done. A report is an
 * OnFinishOpenPanelCommand event, counted in m_Finished for the length of one test. Time passes
 * only through RunFrames, at 60 frames a second, so delays and fades are checked by counting
 * frames. Show() pushes a screen and lets it settle before handing out its view; tests that show a
 * screen twice go on using the first reference, as a plain Quit keeps the view.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/canvas/Text.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/AudioUnit.h"
#include "platform/touch/GestureSource.h"
#include "settings/SettingsClasses.h"
#include "settings/guide/IGuideSubTitleModel.h"
#include "settings/guidescreens/GuideClickBtnView.h"
#include "settings/guidescreens/GuideClickView.h"
#include "settings/guidescreens/GuideSubTitleView.h"
#include "settings/guidescreens/GuideThreeFingerSwipeView.h"
#include "settings/guidescreens/GuideTwoFingerSwipeView.h"
#include "support/ScreenTest.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::UIManager;

// The guide screens over their shipped templates, counting the 1000008
// they send.
class GuideScreensTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void SetUp() override {
        ScreenTest::SetUp();
        Platform::GestureSource::Reset();
        // The results are dropped: the calls are made so that touch input and sound are up before
        // a screen is entered.
        VadevFramework::TouchEventController::Instance();
        VadevFramework::AudioManager::Instance();
        m_Events.Register(EngineEventID::OnFinishOpenPanelCommand,
                          VadevFramework::OnEvent::Bind<&GuideScreensTest::OnFinished>(this));
    }
    // The listener goes first, so a report sent while the screens close is not counted. The frame
    // after QuitAll lets the views be destroyed before the gesture source and the base fixture are
    // reset.
    void TearDown() override {
        m_Events.UnRegisterAll();
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        Platform::GestureSource::Reset();
        ScreenTest::TearDown();
    }
    // Also checks, in every test here, that the screens send the event without arguments.
    void OnFinished(int, const Engine::ObjectArray& param) {
        EXPECT_TRUE(param.empty());
        ++m_Finished;
    }
    // Runs 30 frames, half a second, so that opening animations are over. The cast to a reference
    // throws std::bad_cast if the id belongs to another view class. The view is owned by
    // UIManager, so the reference must not be used after a quit with Destroy.
    template <class T>
    T& Show(int id) {
        UIManager::Instance().Enter(id, VadevFramework::EnterOptions::PushStack);
        RunFrames(30);
        auto view = UIManager::Instance().State().HeldView(id);
        EXPECT_TRUE(view) << id;
        return dynamic_cast<T&>(*view);
    }
    // False both for a view that is hidden and for one that has no state.
    static bool Entered(int id) {
        auto state = UIManager::Instance().State().StateOf(id);
        return state && state->active;
    }
    // The names of the sounds now playing.
    static std::set<std::string> Playing() {
        // A set, so two units playing the same sound count as one name.
        std::set<std::string> names;
        for (const auto& [id, unit] : VadevFramework::AudioUnit::Playing()) names.insert(unit->AudioName());
        return names;
    }

    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
    int m_Finished = 0;
};

TEST_F(GuideScreensTest, TheStarsSoundInPickOrderAndTheScreenClosesOnceAfterTheThird) {
    auto& view = Show<Nimbo::GuideClickView>(12);
    std::vector<std::string> sounds;
    // Picked out of index order on purpose: star 2 comes first and must sound Diamond1. Sounds
    // tied to the star's index would give another list.
    for (int star : {2, 0, 1}) {
        ASSERT_TRUE(view.Star(star)) << star;
        // A sound from an earlier pick may still be playing, so only the names that were not there
        // before the click belong to this star.
        const std::set<std::string> before = Playing();
        Engine::PointerEventData click;
        view.Star(star)->OnPointerClick(click);
        for (const std::string& name : Playing())
            if (!before.count(name)) sounds.push_back(name);
        EXPECT_FALSE(view.Star(star)->gameObject()->activeSelf()) << "a picked star hides";
        RunFrames(1);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"Diamond1", "Diamond2", "Diamond3"}));
    int bursts = 0;
    // The bursts are found by the start of their name among the root's children. Inactive ones are
    // left out, so that unused effects do not count.
    for (int i = 0; i < view.Root()->childCount(); ++i)
        if (Engine::Transform* child = view.Root()->GetChild(i);
            child->name().starts_with(Nimbo::GuideClickView::kEffectName) && child->gameObject()->activeSelf()) {
            ++bursts;
            EXPECT_NE(child->position(), view.Root()->position()) << "each burst sits at its star";
        }
    EXPECT_EQ(bursts, 3);
    // With the frame run after the third pick this makes 121 frames, at which the screen must
    // still be open. The 12 that follow bring it to 133, about 2.2 s, by which time it must have
    // closed.
    RunFrames(120);  // 2 s
    EXPECT_EQ(m_Finished, 0);
    EXPECT_TRUE(Entered(12));
    RunFrames(12);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(UIManager::Instance().State().HeldView(12)) << "quit with Destroy";
    // Five more seconds would bring out a second report from a timer left running.
    RunFrames(300);
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(GuideScreensTest, AShownClickScreenHasAllThreeStarsAgain) {
    auto& view = Show<Nimbo::GuideClickView>(12);
    Engine::PointerEventData click;
    view.Star(0)->OnPointerClick(click);
    // Quit without Destroy, so the next Show brings back the same view, and a star hidden by the
    // last showing would still be hidden if nothing reset it.
    UIManager::Instance().Quit(12);
    RunFrames(10);
    Show<Nimbo::GuideClickView>(12);
    for (int star = 0; star < Nimbo::GuideClickView::kStarCount; ++star)
        EXPECT_TRUE(view.Star(star)->gameObject()->activeSelf()) << star;
}

TEST_F(GuideScreensTest, TheTwoFingerPictureStaysBetweenItsStartAndItsEnd) {
    auto& view = Show<Nimbo::GuideTwoFingerSwipeView>(15);
    struct Swipe {
        float dy;
        float y;       // the picture's height after it
        int finished;  // 1000008 sent so far
    };
    // The rows build on each other. From -300 a swipe of 50 gives -300 + 200 = -100, the next of
    // 100 gives 300, and 200 would give 1100 but stops at 600. The -40 would lead to -460, so the
    // picture stays at -300.
    const Swipe swipes[] = {
        {-40, -300, 0},                 // below the start: ignored
        {50, -100, 0},                  // 4 times the movement
        {100, 300, 0},  {200, 600, 1},  // past the end: stops there, once
        {-100, 600, 1},                 // no longer followed
        {100, 600, 1},
    };
    EXPECT_FALSE(view.TipActive());
    for (const Swipe& swipe : swipes) {
        // The direction is Up in each row, even for a negative dy, so it is the movement that
        // decides where the picture goes.
        Platform::GestureSource::Feed(
            {2, Platform::GestureKind::Swipe, Platform::SwipeDirection::Up, {0, 0}, {0, swipe.dy}});
        RunFrames(1);
        EXPECT_FLOAT_EQ(view.Image()->localPosition().y, swipe.y) << swipe.dy;
        EXPECT_EQ(m_Finished, swipe.finished) << swipe.dy;
    }
    EXPECT_TRUE(view.TipActive());
    UIManager::Instance().Quit(15);
    RunFrames(30);
    Show<Nimbo::GuideTwoFingerSwipeView>(15);
    EXPECT_FLOAT_EQ(view.Image()->localPosition().y, -300) << "every showing starts again";
    EXPECT_FALSE(view.TipActive());
}

TEST_F(GuideScreensTest, TheSubtitleShowsTheModelAndIsDoneAtOnceEvenWhenEmpty) {
    auto model = VadevFramework::Container::Resolve<Nimbo::IGuideSubTitleModel>();
    ASSERT_TRUE(model);
    for (const std::string content : {"Swipe up", ""}) {
        // Set before the screen is shown, since the text is expected to be there once Show()
        // returns.
        model->SetContent(content);
        // The count runs on through both rounds, so each is measured against its own start:
        // exactly one report per showing.
        const int before = m_Finished;
        auto& view = Show<Nimbo::GuideSubTitleView>(13);
        EXPECT_EQ(view.Text()->text(), content);
        EXPECT_EQ(m_Finished, before + 1) << content;
        UIManager::Instance().Quit(13);
        RunFrames(10);
    }
}

TEST_F(GuideScreensTest, TheButtonsTapIsDoneWithoutClosingTheScreen) {
    auto& view = Show<Nimbo::GuideClickBtnView>(40);
    ASSERT_TRUE(view.Btn());
    Engine::PointerEventData pointer;
    // The pointer is brought over the button and pressed first; the tap itself then comes from the
    // gesture source and is handled in the next frame.
    view.Btn()->OnPointerEnter(pointer);
    view.Btn()->OnPointerDown(pointer);
    Platform::GestureSource::Feed({1, Platform::GestureKind::SimpleTap});
    RunFrames(1);
    EXPECT_EQ(m_Finished, 1);
    // Unlike the star screen, which quits itself, this one stays until someone else closes it.
    EXPECT_TRUE(Entered(40));
}

TEST_F(GuideScreensTest, TheThreeFingerPanelGrowsInAndShrinksOut) {
    auto& view = Show<Nimbo::GuideThreeFingerSwipeView>(16);
    ASSERT_TRUE(view.Panel());
    EXPECT_FLOAT_EQ(view.Panel()->alpha(), 1);
    EXPECT_FLOAT_EQ(view.Panel()->transform()->localScale().x, 1);
    UIManager::Instance().Quit(16);
    // Ten frames after the quit the panel is still partly visible; after 40 in all it must be
    // gone. The view is still readable then because the quit did not destroy it.
    RunFrames(10);
    EXPECT_GT(view.Panel()->alpha(), 0) << "fading out";
    RunFrames(30);
    EXPECT_FLOAT_EQ(view.Panel()->alpha(), 0);
    EXPECT_FLOAT_EQ(view.Panel()->transform()->localScale().x, 0);
    EXPECT_EQ(m_Finished, 0) << "an instruction without input";
}

}  // namespace
}  // namespace NimboTest
