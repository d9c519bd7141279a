#include "engine/routines/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct ProgressingOperation : AsyncOperation {
    using AsyncOperation::Complete;
    using AsyncOperation::SetProgress;
};

Routine Counting(int* steps) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    co_yield WaitForSeconds{0.5f};
    ++*steps;
}

TEST(Routine, StartsLazilyAndStepsToTheEnd) {
    int steps = 0;
    Routine routine = Counting(&steps);
    EXPECT_TRUE(routine);
    EXPECT_FALSE(routine.Done());
    EXPECT_EQ(steps, 0);

    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(routine.Current()));
    EXPECT_TRUE(routine.MoveNext());
    ASSERT_TRUE(std::holds_alternative<WaitForSeconds>(routine.Current()));
    EXPECT_EQ(std::get<WaitForSeconds>(routine.Current()).seconds, 0.5f);

    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(routine.Done());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(steps, 3);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child");
    co_return;
}

Routine EveryKind(std::vector<std::string>* log, Coroutine handle, std::shared_ptr<ProgressingOperation> operation) {
    co_yield WaitForSecondsRealtime{1};
    co_yield WaitForEndOfFrame{};
    co_yield Child(log);
    co_yield handle;
    co_yield operation;
}

TEST(Routine, YieldsEveryKindOfInstruction) {
    std::vector<std::string> log;
    auto operation = std::make_shared<ProgressingOperation>();
    Routine routine = EveryKind(&log, Coroutine(), operation);

    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::get<WaitForSecondsRealtime>(routine.Current()).seconds, 1.0f);
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitForEndOfFrame>(routine.Current()));

    ASSERT_TRUE(routine.MoveNext());
    YieldInstruction taken = routine.TakeCurrent();
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(routine.Current()));
    Routine& child = std::get<Routine>(taken);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.MoveNext());
    EXPECT_EQ(log, std::vector<std::string>{"child"});

    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::get<Coroutine>(routine.Current()), Coroutine());
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::get<std::shared_ptr<AsyncOperation>>(routine.Current()), operation);
    EXPECT_FALSE(routine.MoveNext());
}

Routine Throwing(int* steps) {
    ++*steps;
    co_yield nullptr;
    throw std::runtime_error("step failed");
}

TEST(Routine, ExceptionOfTheBodyLeavesThroughMoveNextAndEndsIt) {
    int steps = 0;
    Routine routine = Throwing(&steps);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_THROW(
        {
            try {
                routine.MoveNext();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "step failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(routine.Done());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(steps, 1);
}

struct DestroyFlag {
    bool* destroyed;
    ~DestroyFlag() { *destroyed = true; }
};

Routine HoldingLocal(bool* destroyed) {
    DestroyFlag flag{destroyed};
    co_yield nullptr;
}

TEST(Routine, OwnsItsFrameThroughMoves) {
    bool destroyed = false;
    Routine first = HoldingLocal(&destroyed);
    ASSERT_TRUE(first.MoveNext());
    Routine second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(first.Done());
    EXPECT_FALSE(destroyed);

    second = Routine();  // the suspended body's locals go with its frame
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(second);
}

TEST(Routine, EmptyRoutineHasNothingToRun) {
    Routine empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.Done());
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_THROW(empty.Current(), std::logic_error);
}

TEST(AsyncOperation, ProgressStaysWithinZeroAndOne) {
    ProgressingOperation operation;
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(operation.progress(), 0.0f);
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (auto [given, read] : cases) {
        operation.SetProgress(given);
        EXPECT_EQ(operation.progress(), read) << given;
    }
    EXPECT_FALSE(operation.isDone());
    operation.Complete();
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(operation.progress(), 1.0f);
}

}  // namespace
}  // namespace Engine
