/*
 * Runs tables of format strings through Apply, which returns the text or, when a placeholder
 * cannot be filled, nullopt with a message in error. Success must leave error empty.
 */
#include "framework/util/CompositeFormat.h"

#include <gtest/gtest.h>

namespace VadevFramework {
namespace {

TEST(CompositeFormat, FillsPlaceholdersFromTheArguments) {
    struct Case {
        const char* format;
        Engine::ObjectArray args;
        const char* text;
    };
    const Case cases[] = {
        {"{0} of {1}", {3, "ten"}, "3 of ten"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} is {0}", {true}, "{0} is True"},
        {"no holes", {}, "no holes"},
        {"{0:D2}.{1:d3}", {7, std::int64_t{-5}}, "07.-005"},
        {"{1:D2}, {0}", {"May 5", "Monday"}, "Monday, May 5"},
        {"[{0,4}][{0,-4}]", {"ab"}, "[  ab][ab  ]"},
        {"{0:D}", {12}, "12"},
    };
    // Among the cases, D3 turns -5 into -005, so the sign is not counted as a digit. Width 4 pads
    // on the left and -4 on the right.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CompositeFormat::Apply(c.format, c.args, error), c.text) << c.format;
        EXPECT_TRUE(error.empty()) << c.format;
    }
}

TEST(CompositeFormat, RefusesPlaceholdersThatDoNotFit) {
    struct Case {
        const char* format;
        Engine::ObjectArray args;
    };
    // Covers an index past the arguments, unbalanced braces, bad or absent indexes, a non-numeric
    // width and the unsupported formats N2 and X.
    const Case cases[] = {
        {"{1}", {"only one"}}, {"{0", {1}},        {"0}", {1}},      {"{x}", {1}},   {"{-1}", {1}},
        {"{}", {1}},           {"{0:N2}", {1.5f}}, {"{0:X}", {255}}, {"{0,x}", {1}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CompositeFormat::Apply(c.format, c.args, error), std::nullopt) << c.format;
        EXPECT_FALSE(error.empty()) << c.format;
    }
}

}  // namespace
}  // namespace VadevFramework
