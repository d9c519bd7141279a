#pragma once

#include <gtest/gtest.h>

namespace NimboTest {

// The base of every test that uses the engine: each test starts and ends
// with a fresh engine (no objects or routines, clocks at zero, application
// state and resource counters as at start-up, no asset bundle open).
//
//   class TimerTest : public NimboTest::EngineTest {};
//   TEST_F(TimerTest, FiresAfterItsDelay) { ...; RunFrames(3); ... }
//
// Objects left at the end are destroyed in TearDown, with their OnDisable
// and OnDestroy: whatever those hooks touch must outlive the test body (a
// fixture member, not a local). A fixture that overrides SetUp or TearDown
// calls this one's too.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameStep = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    static void RunFrames(int count, float step = kFrameStep);
    // What SetUp and TearDown do: the fresh engine, for a test that needs it midway.
    static void ResetEngine();
};

}  // namespace NimboTest
