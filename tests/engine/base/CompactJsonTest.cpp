/*
 * Pins the text that CompactJson gives for nlohmann values: no spaces, members in the order the
 * value itself holds them, and valid UTF-8 even where the input strings are not.
 */
#include "engine/base/CompactJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

TEST(CompactJson, WritesWithoutSpacesInTheValuesOwnKeyOrder) {
    // ordered_json keeps insertion order, so type stays ahead of data; the plain json below sorts
    // its keys.
    const nlohmann::ordered_json ordered{{"type", "HOME"}, {"data", {{"b", 1}, {"a", {true, nullptr, 2.5}}}}};
    EXPECT_EQ(CompactJson(ordered), R"({"type":"HOME","data":{"b":1,"a":[true,null,2.5]}})");
    const nlohmann::json sorted{{"type", "HOME"}, {"data", {{"b", 1}, {"a", "x"}}}};
    EXPECT_EQ(CompactJson(sorted), R"({"data":{"a":"x","b":1},"type":"HOME"})");
}

TEST(CompactJson, EscapesStringsAndReplacesBytesThatAreNotUtf8) {
    // A stray byte and a sequence cut short each become one U+FFFD, EF BF BD in UTF-8, where
    // nlohmann's default dump would throw.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"say \"hi\"\n", R"("say \"hi\"\n")"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
        {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompactJson(nlohmann::ordered_json(c.text)), c.written) << c.text;
        // Repeats the case as a member, so the replacement is shown to hold below the top level
        // too.
        EXPECT_EQ(CompactJson(nlohmann::json{{"k", c.text}}), "{\"k\":" + c.written + "}") << c.text;
    }
}

}  // namespace
}  // namespace Engine
