/*
 * Checks that the recorder's stored reports stay bounded over a long run while its observer still
 * hears of each one.
 */
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"

#include <gtest/gtest.h>

#include "engine/base/JournalAppend.h"

namespace Platform {
namespace {

TEST(UsageAnalyticsSdkRecorder, ALongRunKeepsTheLatestReportsOnly) {
    UsageAnalyticsSdkRecorder recorder;
    int observed = 0;
    recorder.SetObserver([&](const UsageAnalyticsSdkRecorder::Record&) { ++observed; });
    // Five times the keep count is well past the allowed bound of twice that count, so the size
    // check passes only if old records were dropped.
    const int reports = static_cast<int>(5 * Engine::kJournalKeep);
    for (int i = 0; i < reports; ++i) recorder.SetUserLevel(i);
    EXPECT_EQ(observed, reports) << "every report is still observed";
    EXPECT_LE(recorder.Records().size(), 2 * Engine::kJournalKeep);
    EXPECT_EQ(recorder.Records().back(),
              (UsageAnalyticsSdkRecorder::Record{"userLevel", {std::to_string(reports - 1)}, {}}));
}

}  // namespace
}  // namespace Platform
