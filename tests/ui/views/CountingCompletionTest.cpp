/*
 * Checks that a counting completion runs its callback once, on the report that reaches the count,
 * and at once when the count is zero.
 */
#include "ui/views/CountingCompletion.h"

#include <gtest/gtest.h>

namespace VadevFramework {
namespace {

TEST(CountingCompletion, RunsOnceWhenTheLastReportArrives) {
    int calls = 0;
    Action report = CountingCompletion::Make(3, [&calls] { ++calls; });
    report();
    report();
    EXPECT_EQ(calls, 0);
    report();
    EXPECT_EQ(calls, 1);
    report();  // reports past the count do nothing
    report();
    report();
    EXPECT_EQ(calls, 1);
}

TEST(CountingCompletion, WithNothingToWaitForRunsAtOnce) {
    int calls = 0;
    Action report = CountingCompletion::Make(0, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    report();
    EXPECT_EQ(calls, 1);
    CountingCompletion::Make(2, nullptr)();  // no callback: nothing to run
}

TEST(CountingCompletion, ACallbackThatReportsAgainIsNotRunTwice) {
    int calls = 0;
    // Declared before it is assigned so that the callback can capture it by reference and report
    // again from inside its own run.
    Action report;
    report = CountingCompletion::Make(1, [&] {
        ++calls;
        report();
    });
    report();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace VadevFramework
