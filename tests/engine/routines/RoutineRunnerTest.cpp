/*
 * Tests the routine runner against simulated frames. BeginFrame advances the clocks and opens the
 * update phase, and EndFrame runs the frame pass and then the end-of-frame pass. The routines
 * write marks with the frame number and phase into a shared log, and most tests compare that whole
 * log, so order and timing are checked together. Runner, clock and log are global: SetUp resets
 * them, and tests that loop over cases call it again for each case.
 */
#include "engine/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

// A quarter of a second is exact in binary, so two steps add up to exactly 0.5 and the waits below
// end in a predictable frame.
constexpr float kRoutineStep = 0.25f;

// Where the simulated frame stands: 'u' the update phase (where tests act),
// 'f' the frame pass, 'e' the end-of-frame pass.
char g_Phase = 'u';
// What the routines did, as "what frame phase", e.g. "b 2f".
std::vector<std::string> g_Log;

// g_Phase is a char, so it is appended as a letter: a mark "b" in the frame pass of frame 2
// becomes "b 2f".
void Mark(const std::string& what) { g_Log.push_back(what + " " + std::to_string(Time::frameCount()) + g_Phase); }

RoutineRunner& Runner() { return RoutineRunner::Instance(); }

using Instruction = YieldInstruction (*)();

// Makes Complete public, so that a test can decide in which phase the operation becomes done.
struct Progressing : AsyncOperation {
    using AsyncOperation::Complete;
};

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runner().Reset();
        Time::Reset();
        g_Log.clear();
        g_Phase = 'u';
    }
    void TearDown() override {
        Runner().Reset();
        Time::Reset();
    }

    // The host's address identifies it, for StopAll for example, while the watch tells the runner
    // when the host has ended.
    Coroutine Start(Routine routine) { return Runner().Start(std::move(routine), &m_Host, m_Host.Watch()); }

    // The clocks advance and the update phase begins; tests act here.
    static void BeginFrame() {
        // Frames count from 1 after a reset, so what a test does after its first BeginFrame is
        // marked "1u".
        Time::BeginFrame(kRoutineStep);
        g_Phase = 'u';
    }
    // The frame's two resume passes, as the frame loop runs them.
    static void EndFrame() {
        g_Phase = 'f';
        Runner().ResumeFrame();
        g_Phase = 'e';
        Runner().ResumeEndOfFrame();
        // Back to 'u' without advancing the clock: a mark made after EndFrame would still carry
        // the number of the frame just finished.
        g_Phase = 'u';
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            BeginFrame();
            EndFrame();
        }
    }

    // Stands for the object that owns the routines; calling End on it plays that object's
    // destruction.
    LifetimeToken m_Host;
};

// Takes a function and not a finished instruction, so each wait gets a fresh one; a Routine inside
// an instruction, for example, can be run only once.
Routine YieldTwice(Instruction instruction) {
    Mark("a");
    co_yield instruction();
    Mark("b");
    co_yield instruction();
    Mark("c");
}

// A wait of 0.5 s begun in frame 1, at 0.25 s, is due at 0.75 s, which is frame 3; the second,
// begun there, is due at 1.25 s in frame 5. Waits with nothing to wait for, such as zero seconds
// or an empty handle, neither resume at once nor hang: they last until the next frame pass.
TEST_F(RoutineRunnerTest, EachWaitResumesInItsPass) {
    struct Case {
        const char* name;
        Instruction instruction;
        std::vector<std::string> log;  // started in the update phase of frame 1, 0.25 s per frame
    };
    const std::vector<std::string> nextFrame = {"a 1u", "b 2f", "c 3f"};
    const Case cases[] = {
        {"next frame", [] { return YieldInstruction(nullptr); }, nextFrame},
        {"seconds", [] { return YieldInstruction(WaitForSeconds{0.5f}); }, {"a 1u", "b 3f", "c 5f"}},
        {"zero seconds", [] { return YieldInstruction(WaitForSeconds{0}); }, nextFrame},
        {"negative seconds", [] { return YieldInstruction(WaitForSeconds{-1}); }, nextFrame},
        {"realtime seconds", [] { return YieldInstruction(WaitForSecondsRealtime{0.5f}); }, {"a 1u", "b 3f", "c 5f"}},
        {"end of frame", [] { return YieldInstruction(WaitForEndOfFrame{}); }, {"a 1u", "b 1e", "c 2e"}},
        {"empty routine", [] { return YieldInstruction(Routine()); }, nextFrame},
        {"empty handle", [] { return YieldInstruction(Coroutine()); }, nextFrame},
        {"no operation", [] { return YieldInstruction(std::shared_ptr<AsyncOperation>()); }, nextFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BeginFrame();
        Coroutine started = Start(YieldTwice(c.instruction));
        EndFrame();
        // Runs to frame 6, one past the latest mark expected, so each routine has ended by the
        // check below.
        Frames(5);
        EXPECT_EQ(g_Log, c.log);
        EXPECT_FALSE(started.IsRunning());
    }
}

// The name and the instruction are taken by value and so live in the coroutine frame; a reference
// to a temporary argument would dangle after the first suspension.
Routine WaitThen(std::string name, YieldInstruction instruction) {
    co_yield std::move(instruction);
    Mark(name);
}

TEST_F(RoutineRunnerTest, StoppedGameClockHoldsScaledWaitsOnly) {
    Time::SetTimeScale(0);
    BeginFrame();
    Start(WaitThen("scaled", WaitForSeconds{0.5f}));
    Start(WaitThen("realtime", WaitForSecondsRealtime{0.5f}));
    EndFrame();
    Frames(4);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"realtime 3f"}));

    // The scaled clock stood still through frame 5, so the whole 0.5 s is still to come: frames 6
    // and 7 supply it.
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"realtime 3f", "scaled 7f"}));
}

// Complete is called in the update phase of frame 4, but the mark reads "4f": completing an
// operation does not run the waiting routine itself.
TEST_F(RoutineRunnerTest, OperationResumesInTheFramePassOnceDone) {
    auto loading = std::make_shared<Progressing>();
    BeginFrame();
    Start(WaitThen("loaded", loading));
    EndFrame();
    Frames(2);
    EXPECT_TRUE(g_Log.empty());

    BeginFrame();
    loading->Complete();
    EndFrame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"loaded 4f"}));
}

// Marks "<name>1", runs a nested chain `depth` deep whose innermost routine
// waits once for `wait` (or not at all), then marks "<name>2".
Routine Nest(std::string name, int depth, Instruction wait) {
    // Each level adds a "+" to the name, so the log shows which one ran: "p" is the parent, "p+"
    // its child and "p++" its grandchild.
    Mark(name + "1");
    if (depth > 0)
        co_yield Nest(name + "+", depth - 1, wait);
    else if (wait)
        co_yield wait();
    Mark(name + "2");
}

// A child takes its first step at once, inside the parent's step. If it ends later, in a pass, its
// parent goes on in that same pass, all the way up the chain. If it ends in its very first step,
// the parent still waits for the next frame pass: "p+2 1u" and then "p2 2f".
TEST_F(RoutineRunnerTest, NestedRoutineRunsAsAChildAndItsParentGoesOnWhenItEnds) {
    struct Case {
        const char* name;
        int depth;
        Instruction wait;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"child waits a frame", 1, [] { return YieldInstruction(nullptr); }, {"p1 1u", "p+1 1u", "p+2 2f", "p2 2f"}},
        {"child waits for the end of frame",
         1,
         [] { return YieldInstruction(WaitForEndOfFrame{}); },
         {"p1 1u", "p+1 1u", "p+2 1e", "p2 1e"}},
        {"child ends in its first step", 1, nullptr, {"p1 1u", "p+1 1u", "p+2 1u", "p2 2f"}},
        {"grandchild waits a frame",
         2,
         [] { return YieldInstruction(nullptr); },
         {"p1 1u", "p+1 1u", "p++1 1u", "p++2 2f", "p+2 2f", "p2 2f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BeginFrame();
        Coroutine parent = Start(Nest("p", c.depth, c.wait));
        EndFrame();
        Frames(2);
        EXPECT_EQ(g_Log, c.log);
        EXPECT_FALSE(parent.IsRunning());
    }
}

Routine Forever(std::string name) {
    for (;;) {
        Mark(name);
        co_yield nullptr;
    }
}

// Takes a pointer because the target is started after this routine. The first yield leaves the
// caller time to fill in the handle, which is read only in the next frame.
Routine WaitForHandle(const Coroutine* handle) {
    co_yield nullptr;
    Mark("w1");
    co_yield *handle;
    Mark("w2");
}

Routine TwoFrames() {
    co_yield nullptr;
    co_yield nullptr;
    Mark("t");
}

// In frame 3 the waiter comes up before the target and finds it still running. The target then
// marks "t" and ends, and the waiter must go on in that same pass, not a frame later. When the
// target is stopped in the update phase instead, "w2" comes in the same frame, without "t".
TEST_F(RoutineRunnerTest, HandleWaitEndsWhenThatRoutineEndsOrIsStopped) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "ended");
        SetUp();
        Coroutine target;
        BeginFrame();
        Start(WaitForHandle(&target));  // started first, so checked before the target in each pass
        target = Start(TwoFrames());
        EndFrame();
        Frames(1);
        BeginFrame();
        if (stop) Runner().Stop(target);
        EndFrame();
        Frames(1);
        const std::vector<std::string> stopped = {"w1 2f", "w2 3f"}, ended = {"w1 2f", "t 3f", "w2 3f"};
        EXPECT_EQ(g_Log, stop ? stopped : ended);
    }
}

Routine ParentForever() { co_yield Forever("child"); }

Routine WaitForHandleThenOperation(const Coroutine* handle, std::shared_ptr<AsyncOperation> operation) {
    co_yield *handle;
    Mark("w1");
    co_yield operation;
    Mark("w2");
}

// The target ends in frame 2 and the waiter, next in order, goes on in the same pass. It then
// waits for an operation that is already done; only the rule of one step per pass holds "w2" back
// until frame 3.
TEST_F(RoutineRunnerTest, WaiterResumedAfterItsTargetIsNotResumedAgainInThatPass) {
    auto done = std::make_shared<Progressing>();
    done->Complete();
    BeginFrame();
    Coroutine target = Start(WaitThen("t", nullptr));
    Start(WaitForHandleThenOperation(&target, done));  // after its target in the order of the pass
    EndFrame();
    Frames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"t 2f", "w1 2f", "w2 3f"}));
}

TEST_F(RoutineRunnerTest, StoppingAParentStopsItsChild) {
    BeginFrame();
    Coroutine parent = Start(ParentForever());
    EndFrame();
    BeginFrame();
    Runner().Stop(parent);
    // Stopping a routine that has already ended, or an empty handle, does nothing.
    Runner().Stop(parent);
    Runner().Stop(Coroutine());
    EndFrame();
    Frames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"child 1u"}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineRunnerTest, StopAllEndsTheRoutinesOfOneHostOnly) {
    LifetimeToken other;
    BeginFrame();
    Coroutine mine = Start(Forever("mine"));
    Coroutine theirs = Runner().Start(Forever("theirs"), &other, other.Watch());
    EndFrame();
    // Drops the marks of the first steps, so that only what happens after StopAll is compared.
    g_Log.clear();
    Runner().StopAll(&m_Host);
    Frames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"theirs 2f", "theirs 3f"}));
    EXPECT_FALSE(mine.IsRunning());
    EXPECT_TRUE(theirs.IsRunning());
}

// The end of a host is a normal way for a routine to end, so nothing is logged, and a nested child
// goes with its parent. Starting on a host that has ended is an error: it is logged, and the
// routine does not take even its first step.
TEST_F(RoutineRunnerTest, RoutineFallsSilentOnceItsHostIsGone) {
    NimboTest::LogCapture log;
    BeginFrame();
    Coroutine parent = Start(ParentForever());
    EndFrame();
    m_Host.End();
    Frames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"child 1u"}));
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_TRUE(log.Lines().empty());

    Coroutine late = Start(Forever("late"));
    EXPECT_FALSE(late.IsRunning());
    EXPECT_EQ(g_Log.size(), 1u);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"RoutineRunner.Start: the host is gone"});
}

// Throws in place of the mark of step `failing`. With 1 the exception comes up during Start
// itself, with 2 in the next frame pass.
Routine FailsInStep(std::string name, int failing) {
    for (int step = 1;; ++step) {
        if (step == failing) throw std::runtime_error("bad step in " + name);
        Mark(name + std::to_string(step));
        co_yield nullptr;
    }
}

Routine ParentOfFailing() {
    co_yield FailsInStep("child", 2);
    Mark("parent goes on");
}

// Covers a throw inside Start, in a pass, and in a child. The parent of the failing child goes on
// in the same pass, as if the child had ended normally, and "other" keeps its turn after all of
// them.
TEST_F(RoutineRunnerTest, ThrowingStepIsLoggedAndEndsOnlyItsRoutine) {
    NimboTest::LogCapture log;
    BeginFrame();
    Coroutine first = Start(FailsInStep("first", 1));
    Coroutine second = Start(FailsInStep("second", 2));
    Coroutine parent = Start(ParentOfFailing());
    Coroutine other = Start(Forever("other"));
    EndFrame();
    Frames(2);
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"bad step in first", "bad step in second", "bad step in child"}));
    EXPECT_EQ(g_Log, (std::vector<std::string>{"second1 1u", "child1 1u", "other 1u", "parent goes on 2f", "other 2f",
                                               "other 3f"}));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

// As a local of a routine it reports when the coroutine frame is destroyed, which is how a test
// sees that a stopped routine was freed and not just left suspended.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

// Stops itself in its second step, starts a successor, and stops the
// routine started after it, which then takes no step in that pass.
Routine StopsItself(const Coroutine* self, const Coroutine* later, const LifetimeToken* host, bool* destroyed) {
    Flag flag{destroyed};
    Mark("a1");
    co_yield nullptr;
    // Stopping the running routine does not cut its step short: the code below runs on to the next
    // yield, so "a2" is still marked. The frame is destroyed after that, and the routine yielded
    // there is never started.
    Runner().Stop(*self);
    Runner().Stop(*later);
    Runner().Start(Forever("next"), host, host->Watch());
    Mark("a2");
    co_yield Forever("never started");
    Mark("a3");
}

// The handles are filled in only after the first steps have run, which is why the routine reads
// them in its second. The successor's first step runs inside Start, so "next 2f" comes before "a2
// 2f", and it is not resumed again in that pass.
TEST_F(RoutineRunnerTest, StepMayStopItselfAndOthersAndStartAnother) {
    bool destroyed = false;
    Coroutine self, later;
    BeginFrame();
    self = Start(StopsItself(&self, &later, &m_Host, &destroyed));
    later = Start(Forever("later"));
    EndFrame();
    Frames(2);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(later.IsRunning());
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a1 1u", "later 1u", "next 2f", "a2 2f", "next 3f"}));
}

// Each new routine runs up to its wait inside Start, in the middle of the pass, and is then ready
// for the next frame pass.
Routine StartsMany(const LifetimeToken* host) {
    co_yield nullptr;
    for (int i = 0; i < 64; ++i) Runner().Start(WaitThen("started", nullptr), host, host->Watch());
    Mark("starter");
}

// All 64 must mark in frame 3, and the total of 65 marks rules out any that also ran in frame 2.
TEST_F(RoutineRunnerTest, RoutinesStartedDuringAPassWaitForTheNext) {
    BeginFrame();
    Start(StartsMany(&m_Host));
    EndFrame();
    Frames(2);
    EXPECT_EQ(g_Log.front(), "starter 2f");
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "started 3f"), 64);
    EXPECT_EQ(g_Log.size(), 65u);
}

// The guard's destructor runs while the runner is destroying this frame, so Stop is entered a
// second time from within the first.
Routine StopsOnDestruction(const Coroutine* victim) {
    struct StopOnExit {
        const Coroutine* victim;
        ~StopOnExit() { Runner().Stop(*victim); }
    } guard{victim};
    co_yield WaitForSeconds{100};
}

// The long wait keeps the routine suspended, so only a stop can destroy its frame in the test.
Routine Holds(bool* destroyed) {
    Flag flag{destroyed};
    co_yield WaitForSeconds{100};
}

TEST_F(RoutineRunnerTest, FrameDestructorMayStopAnEarlierRoutine) {
    bool destroyed = false;
    Coroutine earlier = Start(Holds(&destroyed));
    Coroutine stopper = Start(StopsOnDestruction(&earlier));
    Runner().Stop(stopper);
    EXPECT_FALSE(earlier.IsRunning());
    EXPECT_TRUE(destroyed);
}

// Its body runs inside Start, so the nested pass is requested while a step is in progress. The
// co_return is what makes this function a coroutine.
Routine ResumesFromInside() {
    Runner().ResumeFrame();
    co_return;
}

// Both requests are refused with a logged error and no exception; an empty routine gives back an
// empty handle.
TEST_F(RoutineRunnerTest, RefusesBadRequests) {
    NimboTest::LogCapture log;
    EXPECT_EQ(Start(Routine()), Coroutine());
    Start(ResumesFromInside());
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"RoutineRunner.Start: the routine is empty",
                                        "RoutineRunner: a resume pass was called from inside a routine step"}));
}

// Handles are equal when they refer to the same routine, and empty ones equal each other. A copy
// therefore sees the routine end without being updated itself.
TEST_F(RoutineRunnerTest, HandlesShareTheRunningState) {
    BeginFrame();
    Coroutine one = Start(WaitThen("one", nullptr));
    Coroutine copy = one;
    Coroutine two = Start(WaitThen("two", nullptr));
    EXPECT_EQ(copy, one);
    EXPECT_NE(one, two);
    EXPECT_NE(one, Coroutine());
    EXPECT_EQ(Coroutine(), Coroutine());
    EXPECT_FALSE(Coroutine().IsRunning());
    EXPECT_TRUE(copy.IsRunning());

    EndFrame();
    Frames(1);
    EXPECT_FALSE(copy.IsRunning());
    EXPECT_FALSE(two.IsRunning());
}

// Reset comes between the first step and the passes of frame 1, so EndFrame finds nothing left to
// resume and the first mark stays the only one.
TEST_F(RoutineRunnerTest, ResetEndsEveryRoutine) {
    BeginFrame();
    Coroutine running = Start(Forever("running"));
    Runner().Reset();
    EndFrame();
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(g_Log, (std::vector<std::string>{"running 1u"}));
}

}  // namespace
}  // namespace Engine
