/*
 * Drives coroutines through Task and TaskQueue one frame at a time and checks which step runs in
 * which frame and how the end is reported. A routine's first step runs inside the call that starts
 * it, and later steps run as FrameLoop::RunFrame advances the frame count. The routines write to a
 * Journal, while Finishes collects a task's finished notices with the flag that tells a manual
 * stop from an ending by itself. The queue tests share the name q, which their fixture removes
 * after each test.
 */
#include "framework/tasks/Task.h"
#include "framework/tasks/TaskQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::FrameLoop;
using Engine::Routine;

constexpr float kTaskStep = 0.1f;

// Records each step of a routine as "<name><step>" with the frame it ran in.
struct Journal {
    std::vector<std::string> steps;
    std::vector<int> frames;
    // Appends to both vectors, so steps[i] ran in frames[i]; a direct push to one of them would
    // break the pairing.
    void Note(const std::string& step) {
        steps.push_back(step);
        frames.push_back(Engine::Time::frameCount());
    }
};

// The name is taken by value because the coroutine goes on after the caller's argument is gone.
// The journal is held by reference and must outlive the routine. Noting before the yield means
// step 1 runs on the first resume, and the routine ends one resume after its last step.
Routine FrameSteps(Journal& journal, std::string name, int steps) {
    for (int i = 1; i <= steps; ++i) {
        journal.Note(name + std::to_string(i));
        co_yield nullptr;
    }
}

Routine WaitSeconds(Journal& journal, float seconds) {
    journal.Note("before");
    co_yield Engine::WaitForSeconds{seconds};
    journal.Note("after");
}

Routine Throws(Journal& journal) {
    journal.Note("throws");
    co_yield nullptr;
    throw std::runtime_error("routine step failed");
}

Routine EndsAtOnce(Journal& journal, std::string name) {
    journal.Note(name);
    co_return;
}

struct Finishes {
    std::vector<bool> manual;
    std::vector<int> frames;
    // The callback keeps a pointer to this object, so it must stay alive and in place while the
    // task can still report.
    void Watch(Task& task) {
        task.AddFinished([this](Task&, bool m) {
            manual.push_back(m);
            frames.push_back(Engine::Time::frameCount());
        });
    }
};

class TaskTest : public NimboTest::EngineTest {};

TEST_F(TaskTest, AutoStartDecidesWhetherTheFirstStepRunsAtOnce) {
    Journal journal;
    auto waiting = Task::CreateTask(FrameSteps(journal, "w", 1), false);
    EXPECT_TRUE(journal.steps.empty());
    EXPECT_FALSE(waiting->Running());
    auto started = Task::CreateTask(FrameSteps(journal, "s", 1), true);
    EXPECT_EQ(journal.steps, std::vector<std::string>{"s1"});
    EXPECT_TRUE(started->Running());
    waiting->Start();
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"s1", "w1"}));
    EXPECT_NE(Engine::GameObject::Find("TaskManager"), nullptr);
}

TEST_F(TaskTest, FinishesOnTheFrameAfterItsLastStep) {
    Journal journal;
    Finishes finishes;
    // Created without starting, so that the callback is in place before the first step.
    auto task = Task::CreateTask(FrameSteps(journal, "a", 3), false);
    finishes.Watch(*task);
    task->Start();
    // Start runs step 1 in frame 0, frames 1 and 2 run steps 2 and 3, and frame 3 resumes a
    // routine with nothing left, which raises the notice.
    for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(finishes.manual, std::vector<bool>{false});
    EXPECT_EQ(finishes.frames, std::vector<int>{3});
    EXPECT_FALSE(task->Running());
}

TEST_F(TaskTest, StopDuringAWaitFinishesManuallyWhenTheWaitEnds) {
    Journal journal;
    Finishes finishes;
    auto task = Task::CreateTask(WaitSeconds(journal, 5), true);
    finishes.Watch(*task);
    FrameLoop::RunFrame(1);
    task->Stop();
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1);
    EXPECT_TRUE(finishes.manual.empty());
    // Stop came after one second of the five, and frames 2 to 4 bring no notice. The wait runs out
    // within the next three frames, and only then is the stop reported; the step after the wait
    // never runs.
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1);
    EXPECT_EQ(finishes.manual, std::vector<bool>{true});
    EXPECT_EQ(journal.steps, std::vector<std::string>{"before"});
}

TEST_F(TaskTest, PauseHoldsTheRoutineWhileRunningStaysTrue) {
    Journal journal;
    auto task = Task::CreateTask(FrameSteps(journal, "p", 2), true);
    task->Pause();
    for (int i = 0; i < 10; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_TRUE(task->Running());
    EXPECT_TRUE(task->Paused());
    EXPECT_EQ(journal.steps.size(), 1u);
    task->Unpause();
    FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(journal.frames.back(), 11);
}

TEST_F(TaskTest, AThrowingStepIsLoggedAndEndsTheTaskWithItsNotice) {
    NimboTest::LogCapture log;
    Journal journal;
    Finishes finishes;
    auto task = Task::CreateTask(Throws(journal), false);
    finishes.Watch(*task);
    task->Start();
    FrameLoop::RunFrame(kTaskStep);
    EXPECT_TRUE(log.Contains("routine step failed"));
    EXPECT_EQ(finishes.manual, std::vector<bool>{false});
    FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(finishes.manual.size(), 1u);
}

TEST_F(TaskTest, ATaskWhoseHandleIsDroppedRunsToTheEnd) {
    Journal journal;
    // The returned handle is gone after this statement, so the remaining steps run without the
    // test holding the task.
    Task::CreateTask(FrameSteps(journal, "d", 3), true);
    for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps.size(), 3u);
}

class TaskQueueTest : public NimboTest::EngineTest {
protected:
    void TearDown() override {
        // Queues are looked up by name through static calls, so one left behind would be handed to
        // the next test with its entries and callback.
        TaskQueue::RemoveTaskQueue("q");
        NimboTest::EngineTest::TearDown();
    }
};

TEST_F(TaskQueueTest, RunsEntriesOneAfterAnotherThenReportsOnce) {
    Journal journal;
    int finished = 0;
    auto queue = TaskQueue::GetTaskQueue("q");
    queue->OnTaskQueueFinished = [&] { ++finished; };
    queue->Add(FrameSteps(journal, "a", 2));
    queue->Add(FrameSteps(journal, "b", 1));
    queue->Add(FrameSteps(journal, "c", 1));
    for (int i = 0; i < 6; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"a1", "a2", "b1", "c1"}));
    // b starts in the frame in which a finishes (a's last step ran in frame 1).
    EXPECT_EQ(journal.frames, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(TaskQueueTest, RoutinesThatEndInTheirFirstStepStillHandOver) {
    Journal journal;
    int finished = 0;
    auto queue = TaskQueue::GetTaskQueue("q");
    queue->OnTaskQueueFinished = [&] { ++finished; };
    queue->Add(EndsAtOnce(journal, "x"));
    queue->Add(FrameSteps(journal, "y", 1));
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"x", "y1"}));
    EXPECT_EQ(finished, 1) << "x finished before y was queued";
    queue->Add(Throws(journal));
    queue->Add(EndsAtOnce(journal, "z"));
    // Frame 1 ends y and starts the throwing routine, whose failure in frame 2 hands over to z.
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"x", "y1", "throws", "z"}));
}

TEST_F(TaskQueueTest, RemovingAWaitingEntryLeavesTheRunningOne) {
    Journal journal;
    auto queue = TaskQueue::GetTaskQueue("q");
    queue->Add(FrameSteps(journal, "a", 2));
    auto waiting = queue->Add(FrameSteps(journal, "b", 1));
    queue->Add(FrameSteps(journal, "c", 1));
    queue->Remove(waiting);
    for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"a1", "a2", "c1"}));
}

TEST_F(TaskQueueTest, RemovingTheRunningEntryStartsTheNext) {
    Journal journal;
    auto queue = TaskQueue::GetTaskQueue("q");
    auto running = queue->Add(FrameSteps(journal, "a", 3));
    queue->Add(FrameSteps(journal, "b", 2));
    queue->Remove(running);
    // b1 ran inside Remove, with no frame in between, and steps 2 and 3 of a never follow.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"a1", "b1"}));
    for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(TaskQueueTest, AStoppedTaskReportingLateDoesNotDropANewEntry) {
    Journal journal;
    int finished = 0;
    auto queue = TaskQueue::GetTaskQueue("q");
    queue->OnTaskQueueFinished = [&] { ++finished; };
    queue->Add(WaitSeconds(journal, 0.5f));
    queue->Clear();
    queue->Add(FrameSteps(journal, "n", 8));
    // The cleared task reports its stop when its wait ends, at frame 5.
    for (int i = 0; i < 6; ++i) FrameLoop::RunFrame(kTaskStep);
    // The steps of n take frames 0 to 7 and it ends in frame 8, so it is still the one entry after
    // six frames and gone after ten. The 9 steps are one from the cleared wait and eight from n.
    EXPECT_EQ(queue->Count(), 1u);
    EXPECT_EQ(finished, 0);
    for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps.size(), 9u);
    EXPECT_EQ(finished, 1);
}

TEST_F(TaskQueueTest, QueuesAreNamed) {
    auto first = TaskQueue::GetTaskQueue("q");
    EXPECT_EQ(first, TaskQueue::GetTaskQueue("q"));
    Journal journal;
    first->Add(FrameSteps(journal, "a", 5));
    TaskQueue::RemoveTaskQueue("q");
    auto second = TaskQueue::GetTaskQueue("q");
    // first is still held, so the new queue cannot have taken over its address.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Count(), 0u);
    FrameLoop::RunFrame(kTaskStep);
    EXPECT_EQ(journal.steps.size(), 2u) << "a removed queue keeps working for its holder";
}

}  // namespace
}  // namespace VadevFramework
