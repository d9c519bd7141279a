/*
 * Checks that ParseFlagText takes the words true and false in the listed letter cases, with blanks
 * around them, and gives no value for the other texts.
 */
#include "engine/base/FlagText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace Engine {
namespace {

TEST(FlagText, ReadsEitherWordInAnyCaseAndNothingElse) {
    struct Case {
        std::string_view text;
        // Empty means "not a flag", which is not the same as false: "0" and "" give nullopt.
        std::optional<bool> flag;
    };
    const Case cases[] = {
        {"True", true},          {"False", false},      {"true", true},        {"FALSE", false},
        {" True\n", true},       {"\tfalse ", false},   {"", std::nullopt},    {"1", std::nullopt},
        {"0", std::nullopt},     {"yes", std::nullopt}, {"Tru", std::nullopt}, {"True1", std::nullopt},
        {"T rue", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFlagText(c.text), c.flag) << '"' << c.text << '"';
}

}  // namespace
}  // namespace Engine
