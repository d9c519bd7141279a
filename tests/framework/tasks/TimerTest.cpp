/*
 * Posts callbacks to the Timer singleton, runs frames of a fixed length and checks in which frame,
 * how often and in which order they fire. Posting stores an item and returns its id; the firings
 * come from later RunFrame calls and pass the callback a tick that counts from 1. Post2Scale
 * measures in scaled time and Post2Really in real time. Cancel tells by its result whether the id
 * still counts as posted, which shows that finished items are gone.
 */
#include "framework/tasks/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::FrameLoop;
using Engine::Time;

// Each firing as (tick, scaled time of the frame it fired in).
struct Firings {
    std::vector<int> ticks;
    std::vector<float> times;
    // The callback points back at this object, which therefore has to outlive the posted timer and
    // must not be moved.
    Run<int> Callback() {
        return [this](int tick) {
            ticks.push_back(tick);
            times.push_back(Time::time());
        };
    }
};

class TimerTest : public NimboTest::EngineTest {
protected:
    static Timer& timer() { return Timer::Instance(); }
    void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) FrameLoop::RunFrame(step);
    }
};

TEST_F(TimerTest, LivesOnItsNamedSceneObject) {
    Engine::GameObject* made = timer().gameObject();  // made before the search: argument order is the compiler's
    EXPECT_EQ(Engine::GameObject::Find("VadevFramework.Timer(Singleton)"), made);
}

TEST_F(TimerTest, ZeroDelayFiresOnceOnTheNextLaterFrame) {
    Firings firings;
    int id = timer().Post2Scale(firings.Callback(), 0);
    EXPECT_TRUE(firings.ticks.empty());
    Frames(3, 0.1f);
    EXPECT_EQ(firings.ticks, std::vector<int>{1});
    EXPECT_FALSE(timer().Cancel(id));
}

TEST_F(TimerTest, RepeatsCountTicksAndDriftFromTheFiringFrame) {
    Firings firings;
    int id = timer().Post2Scale(firings.Callback(), 1, 3);
    Frames(60, 0.25f);
    EXPECT_EQ(firings.ticks, (std::vector<int>{1, 2, 3}));
    // The next due time is counted from the frame that fired, so a late frame pushes the later
    // firings back and the gap does not fall below the delay of 1.
    for (size_t i = 1; i < firings.times.size(); ++i) EXPECT_GE(firings.times[i] - firings.times[i - 1], 1.0f);
    EXPECT_FALSE(timer().Cancel(id));
}

TEST_F(TimerTest, ForeverUntilCancelledFromItsOwnCallback) {
    std::vector<int> ticks;
    // The callback needs the id that Post2Scale returns only after taking the callback, so it is
    // captured by reference. This works because the first firing comes in a later frame.
    int id = 0;
    id = timer().Post2Scale(
        [&](int tick) {
            ticks.push_back(tick);
            if (tick == 4) timer().Cancel(id);
        },
        0.1f, -1);
    Frames(30, 0.15f);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TimerTest, CancelledIdsAreNeverReused) {
    int first = timer().Post2Scale([](int) {}, 5);
    EXPECT_TRUE(timer().Cancel(first));
    EXPECT_TRUE(timer().Cancel(first)) << "a cancelled item counts as posted until it reaches the top";
    EXPECT_FALSE(timer().Cancel(first + 1000));
    EXPECT_EQ(timer().Post2Scale([](int) {}, 5), first + 1);
}

TEST_F(TimerTest, ScaledTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    Firings scaled, real;
    timer().Post2Scale(scaled.Callback(), 0.5f);
    timer().Post2Really(real.Callback(), 0.5f);
    Time::SetTimeScale(0);
    Frames(10, 0.1f);
    EXPECT_TRUE(scaled.ticks.empty());
    EXPECT_EQ(real.ticks, std::vector<int>{1});
    Time::SetTimeScale(1);
    Frames(10, 0.1f);
    EXPECT_EQ(scaled.ticks, std::vector<int>{1});
}

TEST_F(TimerTest, WallClockPostsRoundDownAndWarnAboutThePast) {
    NimboTest::LogCapture log;
    Firings ahead, past;
    auto now = std::chrono::system_clock::now();
    timer().Post2Really(ahead.Callback(), now + std::chrono::milliseconds(1900));
    timer().Post2Really(past.Callback(), now - std::chrono::seconds(5));
    EXPECT_EQ(log.Count("Timer Set Pass Time..."), 1u);
    FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(past.ticks, std::vector<int>{1});
    // Nine frames make 0.9 seconds, short of the one second that 1.9 was rounded down to; two more
    // make 1.1, clear of float rounding around 1.
    Frames(8, 0.1f);
    EXPECT_TRUE(ahead.ticks.empty());
    Frames(2, 0.1f);
    EXPECT_EQ(ahead.ticks, std::vector<int>{1}) << "fires after one second, not 1.9";
}

TEST_F(TimerTest, APostFromACallbackFiresOnALaterFrame) {
    std::vector<int> frames;
    timer().Post2Scale(
        [&](int) {
            frames.push_back(Time::frameCount());
            // Even with delay 0 the new item waits for frame 2; firing it in the same pass would
            // let a callback that posts itself again hold up the frame.
            timer().Post2Scale([&](int) { frames.push_back(Time::frameCount()); }, 0);
        },
        0);
    Frames(4, 0.1f);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, AThrowingCallbackEndsOnlyItsItemAndTheRestFireNextFrame) {
    NimboTest::LogCapture log;
    Firings later;
    int failing = timer().Post2Scale([](int) { throw std::runtime_error("callback failed"); }, 0, -1);
    // Due at 0.05, after the failing item at 0, so the throw cuts off the pass of frame 1 before
    // this one's turn.
    timer().Post2Scale(later.Callback(), 0.05f);
    FrameLoop::RunFrame(0.1f);
    EXPECT_TRUE(log.Contains("callback failed"));
    EXPECT_TRUE(later.ticks.empty());
    EXPECT_FALSE(timer().Cancel(failing));
    FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(later.ticks, std::vector<int>{1});
    EXPECT_EQ(log.Count("callback failed"), 1u);
}

TEST_F(TimerTest, BadDelaysArePostedAsZeroWithAWarning) {
    struct Case {
        const char* name;
        float delay;
        int repeat;
    };
    const Case cases[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 1},
        {"infinite", std::numeric_limits<float>::infinity(), 1},
        {"negative", -1, 1},
        {"negative repeating", -0.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NimboTest::LogCapture log;
        Firings bad, later;
        int id = timer().Post2Scale(bad.Callback(), c.delay, c.repeat);
        timer().Post2Scale(later.Callback(), 0.05f);
        EXPECT_EQ(log.Texts(Engine::LogType::Warning).size(), 1u);
        FrameLoop::RunFrame(0.1f);
        EXPECT_EQ(bad.ticks, std::vector<int>{1}) << "one firing a frame, like a zero delay";
        EXPECT_EQ(later.ticks, std::vector<int>{1}) << "a later timer is not held back";
        // One frame more than the remaining firings need: with repeat 3, two are left and three
        // frames run, so a surplus firing would show.
        Frames(c.repeat, 0.1f);
        EXPECT_EQ(bad.ticks.size(), static_cast<size_t>(c.repeat));
        EXPECT_FALSE(timer().Cancel(id));
    }
}

TEST_F(TimerTest, ManyRandomTimersFireInDueOrder) {
    // The fixed seed repeats the same delays on each run. They are at most 20 seconds and 250
    // frames make 25, so all timers come due.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> delays(0, 20);
    std::vector<float> fired;
    const size_t count = 5000;
    for (size_t i = 0; i < count; ++i) {
        float delay = delays(random);
        timer().Post2Scale([&fired, delay](int) { fired.push_back(delay); }, delay);
    }
    Frames(250, 0.1f);
    ASSERT_EQ(fired.size(), count);
    // All were posted at once, so firing order is due order, within a frame too.
    EXPECT_TRUE(std::is_sorted(fired.begin(), fired.end()));
}

TEST_F(TimerTest, ResetDropsEverythingWithoutCalling) {
    Firings firings;
    int id = timer().Post2Scale(firings.Callback(), 0.1f);
    // The id is forgotten along with the callback, so Cancel no longer finds it.
    timer().ResetMgr();
    Frames(5, 0.1f);
    EXPECT_TRUE(firings.ticks.empty());
    EXPECT_FALSE(timer().Cancel(id));
}

}  // namespace
}  // namespace VadevFramework
