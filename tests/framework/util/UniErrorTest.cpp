/*
 * Fixes the exact layout of error lines: class, function, optional named fields, then the info
 * text. Line builds the string and Log writes it as an error, so log readers and other tests can
 * match on the text.
 */
#include "framework/util/UniError.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

TEST(UniError, FieldsStandBetweenTheFunctionAndTheInfoInTheirOrder) {
    EXPECT_EQ(UniError::Line("MD5", "Get", {}, "digest failed"), "## Uni Error ## Cls:MD5 Func:Get Info:digest failed");
    EXPECT_EQ(UniError::Line("FileManager", "ReadSync", {{"Path", "/a.txt"}}, "cannot read"),
              "## Uni Error ## Cls:FileManager Func:ReadSync Path:/a.txt Info:cannot read");
    EXPECT_EQ(UniError::Line("Container", "Resolve", {{"Type", "Nimbo.ICommand"}, {"Name", "4"}}, "Unregistered"),
              "## Uni Error ## Cls:Container Func:Resolve Type:Nimbo.ICommand Name:4 Info:Unregistered");
    // Empty values keep their labels, so the line still has the same parts in the same places.
    EXPECT_EQ(UniError::Line("A", "B", {{"Key", ""}}, ""), "## Uni Error ## Cls:A Func:B Key: Info:");
}

TEST(UniError, LogWritesOneErrorLine) {
    NimboTest::LogCapture log;
    UniError::Log("DataRecord_Default", "GetInt", {{"Key", "word"}}, "Not a number: abc");
    // The overload without fields gives the same layout with Info directly after Func.
    UniError::Log("AppConfig", "Instance", "bad");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, Engine::LogType::Error);
    EXPECT_EQ(lines[0].text, "## Uni Error ## Cls:DataRecord_Default Func:GetInt Key:word Info:Not a number: abc");
    EXPECT_EQ(lines[1].text, "## Uni Error ## Cls:AppConfig Func:Instance Info:bad");
}

}  // namespace
}  // namespace VadevFramework
