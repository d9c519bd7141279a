/*
 * Covers the two ways text is made fit for a log line. Escaped turns control characters,
 * backslashes and bytes that are not valid UTF-8 into visible escapes; Bounded escapes too, but
 * cuts a long text and states its full length.
 */
#include "engine/base/LogText.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using namespace std::string_literals;

TEST(LogText, EscapesWhatCouldBreakALogLineAndKeepsValidText) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // The C1 control is valid UTF-8 and still escaped. The overlong form, the surrogate and the
    // code point past U+10FFFF have lead and continuation bytes in the right places, so they are
    // caught only by checking the ranges as well.
    const Case cases[] = {
        {"Plain_Id-3", "Plain_Id-3"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1B[31mred", "\\x1B[31mred"},
        {"nul\0here"s, "nul\\x00here"},
        {"del\x7F", "del\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"c1 \xC2\x9B", "c1 \\xC2\\x9B"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"cut \xE4\xB8", "cut \\xE4\\xB8"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"past max \xF4\x90\x80\x80", "past max \\xF4\\x90\\x80\\x80"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::LogText::Escaped(c.text), c.logged) << c.logged;
}

TEST(LogText, BoundedCutsALongTextAtACharacterAndGivesItsLength) {
    std::string twoByte;
    while (twoByte.size() < 2 * LogText::kMaxBytes) twoByte += "\xC3\xA9";
    const std::string bounded = LogText::Bounded("\x1B" + twoByte);
    EXPECT_EQ(bounded.substr(0, 4), "\\x1B");
    // The stated length is that of the raw input, so the leading control byte counts as 1 and not
    // as the 4 characters it is written as.
    EXPECT_TRUE(bounded.ends_with("\u2026 (" + std::to_string(twoByte.size() + 1) + " bytes)")) << bounded;
    const std::string kept = bounded.substr(4, bounded.find("\u2026") - 4);
    EXPECT_LE(kept.size(), LogText::kMaxBytes);
    EXPECT_EQ(kept.size() % 2, 0u) << "no character is cut in two";
    EXPECT_EQ(LogText::Bounded("com.example.app"), "com.example.app");
}

}  // namespace
}  // namespace Engine
