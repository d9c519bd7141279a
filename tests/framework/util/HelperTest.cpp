/*
 * Checks the text parsers used for configuration values: integers, floats, booleans, vectors and
 * the test for a usable string. Numeric text that cannot be read in full yields 0 rather than an
 * error. The float parser is additionally compared with std::from_chars on fixed and generated
 * texts, since its results must match to the bit.
 */
#include "framework/util/Helper.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace VadevFramework {
namespace {

TEST(Helper, String2IntReadsWholeTextOnly) {
    struct Case {
        const char* text;
        int expected;
    };
    // Spaces and tabs around a number are accepted, but not between sign and digits. 2147483648 is
    // one past the int maximum and gives 0, while the minimum still fits.
    for (const Case& c :
         {Case{"42", 42}, Case{" -7\t", -7}, Case{"+3", 3}, Case{"", 0}, Case{"12abc", 0}, Case{"1.5", 0},
          Case{"- 1", 0}, Case{"+-1", 0}, Case{"2147483648", 0}, Case{"-2147483648", -2147483647 - 1}, Case{"abc", 0},
          Case{"999999999", 999999999}, Case{"-999999999", -999999999}, Case{"1234567890", 1234567890}, Case{"007", 7},
          Case{"-0", 0}, Case{"-", 0}, Case{"--1", 0}, Case{"1-", 0}})
        EXPECT_EQ(Helper::String2Int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Helper, String2Int64HoldsLargeValues) {
    EXPECT_EQ(Helper::String2Int64("9000000000"), 9000000000LL);
    EXPECT_EQ(Helper::String2Int64("-123456789"), -123456789LL);
    // Overflow gives 0, not the nearest limit.
    EXPECT_EQ(Helper::String2Int64("99999999999999999999"), 0);
    EXPECT_EQ(Helper::String2Int64("x"), 0);
}

TEST(Helper, String2FloatUsesThePointWhateverTheLocale) {
    struct Case {
        const char* text;
        float expected;
    };
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the C locale is then kept
    for (const Case& c : {Case{"1.5", 1.5f}, Case{" -0.25 ", -0.25f}, Case{"+2", 2}, Case{"1e3", 1000},
                          Case{".5", 0.5f}, Case{"1,5", 0}, Case{"1.5f", 0}, Case{"", 0}, Case{"0x10", 0}})
        EXPECT_EQ(Helper::String2Float(c.text), c.expected) << '"' << c.text << '"';
    // The locale is process-wide, so it must be put back for other tests. The loop uses EXPECT,
    // not ASSERT, so a mismatch does not return before this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Short decimals take a quicker path; every one must read to the same float,
// bit for bit, as from_chars reads it.
TEST(Helper, String2FloatReadsShortDecimalsExactlyAsFromChars) {
    std::vector<std::string> texts = {"0",        "-0",       "0.0",       "5.",       "-.5",
                                      "1.2.3",    "0000001",  "00000001",  "8388607",  "9999999",
                                      "999999.9", "0.000001", "-1234.567", "3.4028235"};
    // A fixed seed produces the same texts on each run, so a failure can be repeated; the unsigned
    // arithmetic wraps by definition.
    std::uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::string digits = std::to_string(state % (i % 2 ? 10000000u : 1000000000u));  // up to 7 or 9 digits
        // For digits 1234, point 0 gives .1234, point 2 gives 12.34 and point 4 leaves 1234.
        const size_t point = state % (digits.size() + 1);  // digits.size(): no point
        std::string text = point == digits.size() ? digits : digits.substr(0, point) + "." + digits.substr(point);
        texts.push_back((state & 0x100) ? "-" + text : text);
    }
    for (const std::string& text : texts) {
        float expected = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        // from_chars stops quietly at the first character it cannot use. For 1.2.3 it reads 1.2
        // and leaves the rest, so the end position must be checked too.
        if (error != std::errc() || end != text.data() + text.size()) expected = 0;
        const float read = Helper::String2Float(text);
        // Comparing bits tells -0 from 0, which == on floats would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(expected)) << '"' << text << '"';
    }
}

TEST(Helper, String2Bool) {
    // Numbers count as true when above zero, so 2 passes and -5 below does not; words match in
    // different letter cases.
    for (const char* text : {"2", "1", "True", "true", " TRUE "}) EXPECT_TRUE(Helper::String2Bool(text)) << text;
    for (const char* text : {"0", "-5", "no", "", "False", "truex"}) EXPECT_FALSE(Helper::String2Bool(text)) << text;
}

TEST(Helper, String2Vectors) {
    EXPECT_EQ(Helper::String2Vector3("1.5,2"), glm::vec3(1.5f, 2, 0));
    // An unreadable part becomes 0 without shifting the others, and a fourth part is ignored.
    EXPECT_EQ(Helper::String2Vector3("1,x,3,4"), glm::vec3(1, 0, 3));
    EXPECT_EQ(Helper::String2Vector3(""), glm::vec3(0));
    EXPECT_EQ(Helper::String2Vector2("4|5", '|'), glm::vec2(4, 5));
    EXPECT_EQ(Helper::String2Vector2("4"), glm::vec2(4, 0));
    EXPECT_EQ(Helper::String2Vector3(" 1 ; 2;3", ';'), glm::vec3(1, 2, 3));
}

TEST(Helper, IsConfigStringValid) {
    for (const char* text : {"", "-1", "null", "Null", "NULL"}) EXPECT_FALSE(Helper::IsConfigStringValid(text)) << text;
    // The match is exact: the mixed spelling nULL and a -1 with a leading space both count as
    // usable text.
    for (const char* text : {"0", "nULL", "a", " -1"}) EXPECT_TRUE(Helper::IsConfigStringValid(text)) << text;
}

}  // namespace
}  // namespace VadevFramework
