/*
 * Checks single tweens: the values they write, delays, easing, time scale, the ways they end and
 * the callbacks that follow. Tests create a tween through Tweens, advance it with RunFrames and
 * compare the property with a value worked out by hand. Completion callbacks append names to the
 * fixture's calls list, which shows both whether and in which order they ran. Frame lengths are
 * chosen so that the last frame lands on the end of a tween.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

// Public: the case tables reach into the fixture.
class TweenTest : public NimboTest::EngineTest {
public:
    // One test calls this again for each of its cases, so it must set every field afresh and empty
    // calls.
    void SetUp() override {
        EngineTest::SetUp();
        rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Rect")->transform());
        group = rect->gameObject()->AddComponent<CanvasGroup>();
        image = rect->gameObject()->AddComponent<Image>();
        calls.clear();
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, ShortcutsMoveTheirPropertyLinearlyToExactlyTheEnd) {
    // make starts a one-second tween on the fixture and read fetches the property it moves.
    // quarter and end are the values expected after 0.25 and 1 second.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Tween>(TweenTest&)> make;
        std::function<float(TweenTest&)> read;
        float quarter, end;
    };
    const Case cases[] = {
        {"anchored x", [](TweenTest& t) { return Tweens::AnchorPosX(t.rect, 40, 1); },
         [](TweenTest& t) { return t.rect->anchoredPosition().x; }, 10, 40},
        {"anchored y", [](TweenTest& t) { return Tweens::AnchorPosY(t.rect, -0.3f, 1); },
         [](TweenTest& t) { return t.rect->anchoredPosition().y; }, -0.075f, -0.3f},
        {"anchored xy",
         [](TweenTest& t) {
             // The reader adds x and y, so one number covers both axes: a quarter of 8 + 4 is 3.
             return Tweens::AnchorPos(t.rect, {8, 4}, 1);
         },
         [](TweenTest& t) { return t.rect->anchoredPosition().x + t.rect->anchoredPosition().y; }, 3, 12},
        {"anchored z", [](TweenTest& t) { return Tweens::AnchorPosZ(t.rect, -20, 1); },
         [](TweenTest& t) { return t.rect->anchoredPosition3D().z; }, -5, -20},
        {"local x", [](TweenTest& t) { return Tweens::LocalMoveX(t.rect, 100, 1); },
         [](TweenTest& t) { return t.rect->localPosition().x; }, 25, 100},
        {"local y", [](TweenTest& t) { return Tweens::LocalMoveY(t.rect, 8, 1); },
         [](TweenTest& t) { return t.rect->localPosition().y; }, 2, 8},
        {"local move",
         [](TweenTest& t) {
             return Tweens::LocalMove(t.rect, {0, 0, 4}, 1);
         },
         [](TweenTest& t) { return t.rect->localPosition().z; }, 1, 4},
        {"scale", [](TweenTest& t) { return Tweens::Scale(t.rect, 1.7f, 1); },
         [](TweenTest& t) { return t.rect->localScale().y; }, 1.175f, 1.7f},
        {"group alpha", [](TweenTest& t) { return Tweens::Fade(t.group, 0, 1); },
         [](TweenTest& t) { return t.group->alpha(); }, 0.75f, 0},
        {"graphic alpha", [](TweenTest& t) { return Tweens::Fade(t.image, 0.3f, 1); },
         [](TweenTest& t) { return t.image->color().a; }, 0.825f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rect, group and image per case keep the end value of one case from becoming the
        // start of the next.
        SetUp();
        std::shared_ptr<Tween> tween = c.make(*this);
        tween->OnComplete(Record("done"));
        RunFrames(1, 0.25f);
        // Values on the way may carry rounding, hence the tolerance. An alpha going from 1 to 0.3
        // stands at 1 - 0.7 / 4 = 0.825.
        EXPECT_NEAR(c.read(*this), c.quarter, 1e-5f);
        RunFrames(3, 0.25f);
        // The end is compared exactly: the target value itself has to arrive, not a sum of steps
        // that comes close to it.
        EXPECT_EQ(c.read(*this), c.end);
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
    }
}

TEST_F(TweenTest, WaitsOutItsDelayBeforeTakingItsStart) {
    auto tween = Tweens::AnchorPosX(rect, 10, 0.5f);
    tween->SetDelay(0.25f);
    rect->SetAnchoredPosition({-10, 0});
    RunFrames(1, 0.2f);
    // Elapsed counts the delay too, so it reads 0.2 although the tween has not touched x.
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.2f);
    EXPECT_EQ(rect->anchoredPosition().x, -10);
    rect->SetAnchoredPosition({0, 0});  // moved during the delay: the tween starts from here
    RunFrames(1, 0.3f);
    // After 0.5 seconds in all, 0.25 have passed since the delay, half of the duration. From the
    // new start 0 to 10 that gives 5; from the old start -10 it would give 0.
    EXPECT_NEAR(rect->anchoredPosition().x, 5, 1e-5f);
}

TEST_F(TweenTest, EasesShapeTheWay) {
    // The quart and quint curves can be worked by hand: OutQuart is 1 - 0.5^4 = 0.9375, InQuint
    // 0.5^5 = 0.03125 and OutQuint 1 - 0.5^5 = 0.96875. OutSine at one half is the sine of 45
    // degrees.
    EXPECT_EQ(EaseValue(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_EQ(EaseValue(Ease::InQuint, 0.5f), 0.03125f);
    EXPECT_EQ(EaseValue(Ease::OutQuint, 0.5f), 0.96875f);
    EXPECT_EQ(EaseValue(Ease::Linear, 0.5f), 0.5f);
    EXPECT_NEAR(EaseValue(Ease::OutSine, 0.5f), 0.70710678f, 1e-6f);
    // A curve has to return exactly 1 at its end, or the property would stop short of the target.
    EXPECT_EQ(EaseValue(Ease::OutSine, 1), 1);
    auto tween = Tweens::Fade(group, 0, 1);
    tween->SetEase(Ease::OutQuart);
    RunFrames(1, 0.5f);
    // The eased progress of 0.9375 is taken off the starting alpha of 1.
    EXPECT_NEAR(group->alpha(), 0.0625f, 1e-6f);
}

TEST_F(TweenTest, TheDefaultEaseAppliesToNewTweenersUntilTheEngineStartsOver) {
    TweenManager::Instance().SetDefaultEase(Ease::OutQuart);
    EXPECT_EQ(Tweens::Fade(group, 0, 1)->ease(), Ease::OutQuart);
    // The base version is called by name, which starts the engine over without making the
    // fixture's objects again.
    EngineTest::SetUp();
    EXPECT_EQ(TweenManager::Instance().defaultEase(), Ease::Linear);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleUnlessTheyIgnoreIt) {
    Time::SetTimeScale(0.5f);
    auto scaled = Tweens::Fade(group, 0, 1);
    auto unscaled = Tweens::Fade(image, 0, 1);
    unscaled->SetIgnoreTimeScale(true);
    RunFrames(1, 0.5f);
    // Half a second at time scale 0.5 counts as 0.25 for the scaled tween and as the full 0.5 for
    // the other.
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-6f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-6f);
}

TEST_F(TweenTest, KillStopsInPlaceOrJumpsToTheEnd) {
    auto stopped = Tweens::Fade(group, 0, 1);
    stopped->OnComplete(Record("stopped"));
    auto completed = Tweens::Fade(image, 0, 1);
    completed->OnComplete(Record("completed"));
    RunFrames(1, 0.25f);
    stopped->Kill();
    completed->Kill(true);
    // A second kill finds the tween already ended, so the completion is recorded once.
    completed->Kill(true);
    RunFrames(4, 0.25f);
    EXPECT_EQ(group->alpha(), 0.75f);
    EXPECT_EQ(image->color().a, 0);
    EXPECT_FALSE(stopped->IsActive());
    // Stopping in place makes a tween inactive but not complete, and its callback does not run.
    EXPECT_FALSE(stopped->IsComplete());
    EXPECT_EQ(calls, std::vector<std::string>{"completed"});
}

TEST_F(TweenTest, KillByIdReachesOnlyThatId) {
    auto rollA = Tweens::LocalMoveX(rect, 10, 1);
    rollA->SetId("WordsRoll").OnComplete(Record("a"));
    auto rollB = Tweens::Fade(image, 0, 1);
    rollB->SetId("WordsRoll").OnComplete(Record("b"));
    auto other = Tweens::Fade(group, 0, 1);
    other->SetId("AppList");
    // Kill by id returns how many tweens it ended and, with true, completes them in creation
    // order. The second call returns 0 because tweens that have ended no longer count.
    EXPECT_EQ(Tweens::Kill("WordsRoll", true), 2);
    EXPECT_EQ(Tweens::Kill("WordsRoll"), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rect->localPosition().x, 10);
    EXPECT_TRUE(other->IsActive());
}

TEST_F(TweenTest, CompletionsRunInCreationOrderAndMayStartNewTweens) {
    auto first = Tweens::Fade(group, 0, 0.5f);
    auto second = Tweens::Fade(image, 0, 0.5f);
    // Declared outside the callback because the lambda fills it by reference and the checks below
    // read it afterwards.
    std::shared_ptr<Tween> again;
    first->OnComplete([&] {
        calls.push_back("first");
        again = Tweens::LocalMoveX(rect, 5, 0.5f);
        again->OnComplete(Record("again"));
    });
    second->OnComplete(Record("second"));
    RunFrames(1, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // A tween started from a completion is left out of the frame that is still running, so it has
    // no elapsed time until the next one.
    EXPECT_EQ(again->Elapsed(), 0);
    RunFrames(1, 0.5f);
    EXPECT_EQ(calls.back(), "again");
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenWithoutTheCallback) {
    auto tween = Tweens::Fade(group, 0, 1);
    tween->OnComplete(Record("done"));
    RunFrames(1, 0.25f);
    // Only the component is destroyed and its game object stays, which is enough to end the tween.
    Object::Destroy(group);
    RunFrames(4, 0.25f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
    NimboTest::LogCapture log;
    // Created first, so its callback throws before the second one is due in the same frame. The
    // exception must not escape from the frame loop.
    Tweens::Fade(group, 0, 0.5f)->OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::Fade(image, 0, 0.5f)->OnComplete(Record("next"));
    RunFrames(1, 0.5f);
    EXPECT_TRUE(log.Contains("Tween.OnComplete: boom"));
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
}

TEST_F(TweenTest, AShortcutOnANullObjectIsLoggedAndEnded) {
    NimboTest::LogCapture log;
    // The cast chooses the Fade overload, since a bare nullptr would fit the group and the graphic
    // alike. The call still returns a tween, already ended, so the setters chained to it need no
    // null check and its callback stays silent.
    auto tween = Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 1, 0.3f);
    EXPECT_TRUE(log.Contains("Tweens.Fade: the canvas group is null"));
    EXPECT_FALSE(tween->IsActive());
    tween->SetEase(Ease::OutQuart).OnComplete(Record("never"));
    RunFrames(2, 0.3f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Engine
