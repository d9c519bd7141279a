#include "platform/touch/GestureSource.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Platform {
namespace {

// Gestures fed while no frame reads them are bounded: the oldest go, with
// one line.
TEST(GestureSource, AFullQueueDropsTheOldestWithOneLine) {
    GestureSource::Reset();
    NimboTest::LogCapture log;
    for (size_t i = 0; i < GestureSource::kMaxPending + 10; ++i) {
        Gesture gesture;
        gesture.position.x = static_cast<float>(i);
        GestureSource::Feed(gesture);
    }
    EXPECT_EQ(GestureSource::Pending(), GestureSource::kMaxPending);
    EXPECT_EQ(log.Count("gestures wait for a frame; the oldest are dropped"), 1u);
    std::optional<Gesture> first = GestureSource::Current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position.x, 10.0f);
    GestureSource::Reset();
}

}  // namespace
}  // namespace Platform
