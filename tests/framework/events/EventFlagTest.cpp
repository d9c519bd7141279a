/*
 * Checks how one argument of an event is read as a boolean. A boxed bool and its text give the
 * same value, while a missing argument and an unreadable one both give nullopt and differ only in
 * what is logged.
 */
#include "framework/events/EventFlag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

TEST(EventFlag, ABoxedFlagAndItsTextReadAlike) {
    EXPECT_EQ(EventFlag({true}, "Test.OnFlag"), true);
    EXPECT_EQ(EventFlag({false}, "Test.OnFlag"), false);
    EXPECT_EQ(EventFlag({"True"}, "Test.OnFlag"), true);
    EXPECT_EQ(EventFlag({"false"}, "Test.OnFlag"), false);
    // The last argument picks the position to read: index 1 passes over "com.app". Without it the
    // first argument is read.
    EXPECT_EQ(EventFlag({"com.app", "False"}, "Test.OnFlag", 1), false);
}

TEST(EventFlag, AShortEventIsIgnoredSilentlyAndAnUnreadableTextIsLogged) {
    NimboTest::LogCapture log;
    EXPECT_EQ(EventFlag({}, "Test.OnFlag"), std::nullopt);
    // One argument means index 1 is past the end, which counts as a short event.
    EXPECT_EQ(EventFlag({"com.app"}, "Test.OnFlag", 1), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());

    // A number is not taken as a flag, not even 1, and the log quotes it as text.
    EXPECT_EQ(EventFlag({1}, "Test.OnFlag"), std::nullopt);
    EXPECT_EQ(EventFlag({"maybe"}, "Test.OnFlag"), std::nullopt);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"Test.OnFlag: \"1\" is not a flag", "Test.OnFlag: \"maybe\" is not a flag"}));
}

}  // namespace
}  // namespace VadevFramework
