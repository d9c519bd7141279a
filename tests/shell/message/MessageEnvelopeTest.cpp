/*
 * Compares MessageEnvelope, which reads a text in one pass, with a full parse by the JSON library.
 * ParseWhole describes the parsed text in the same terms as the envelope, and the test requires
 * both to agree on a list of valid, odd and broken texts. The expected results are therefore not
 * written down but come from the library.
 */
#include "shell/message/MessageEnvelope.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Nimbo {
namespace {

// What a full parse of the text says about it, in the envelope's terms.
struct FullParse {
    // The defaults describe valid JSON that is not an object, so ParseWhole can return early for
    // such a text.
    MessageEnvelope::Verdict verdict = MessageEnvelope::Verdict::Json;
    std::size_t errorByte = 0;
    bool isObject = false;
    bool hasEntries = false;
    std::optional<std::string> type;
    bool hasEntriesBesidesType = false;
    std::optional<MessageJson> data;
};

FullParse ParseWhole(const std::string& text) {
    FullParse full;
    MessageJson json;
    try {
        // parse_error has to be caught before its base class exception. What is left for the
        // second handler is a number too large for a double, such as 1e999: correct JSON by its
        // form, but not storable.
        json = MessageJson::parse(text);
    } catch (const MessageJson::parse_error& error) {
        full.verdict = MessageEnvelope::Verdict::Malformed;
        full.errorByte = error.byte;
        return full;
    } catch (const MessageJson::exception&) {
        full.verdict = MessageEnvelope::Verdict::NumberOutOfRange;
        return full;
    }
    full.isObject = json.is_object();
    if (!full.isObject) return full;
    full.hasEntries = !json.empty();
    // The library keeps the last of repeated keys, so {"type":"A","type":7} ends without a type
    // and the reverse order gives "A".
    if (auto type = json.find("type"); type != json.end() && type->is_string()) full.type = type->get<std::string>();
    for (const auto& [key, value] : json.items())
        if (key != "type") full.hasEntriesBesidesType = true;
    // A "data" of null counts as present: the optional then holds a JSON null, which differs from
    // having no value.
    if (auto data = json.find("data"); data != json.end()) full.data = *data;
    return full;
}

// Every text reads the same in one pass as in a full parse: verdicts and
// error bytes, repeated keys (the last value counts), nesting, and the
// "data" value to the last detail.
TEST(MessageEnvelope, ReadsEveryTextAsAFullParseDoes) {
    // The list mixes repeated keys, a "type" that occurs only at a deeper level, numbers at and
    // beyond the limits, half of a surrogate pair, a byte that is not UTF-8, and texts that are
    // empty, cut short or followed by more.
    const std::string texts[] = {
        R"({"type":"HOME"})",
        R"({"type":"ROTATION","data":{"PackageName":"a.b","ROTATION":90}})",
        R"({"data":[1,-2,3.5,1e300,18446744073709551615,true,null,"s",{"a":{"b":[]}}],"type":"X"})",
        R"({"type":"A","type":"B"})",
        R"({"type":"A","type":7})",
        R"({"type":7,"type":"A"})",
        R"({"type":{"type":"inner"}})",
        R"({"type":["A"],"data":1})",
        R"({"type":"A","data":{"x":1},"data":"second"})",
        R"({"type":"A","data":"first","data":{"x":[{"y":2}]}})",
        R"({"type":"A","data":{"x":1,"x":2,"z":{"x":3}}})",
        R"({"type":"A","other":1})",
        R"({"type":"A","data":null})",
        R"({"other":{"type":"nested"}})",
        R"({"type":"\u00e9\n\"q\""})",
        R"({})",
        R"([])",
        R"([{"type":"A","data":1}])",
        R"("type")",
        R"(42)",
        R"(null)",
        R"( {"type" : "A" } )",
        R"({"type":"A"} trailing)",
        R"({"type":"A")",
        R"({"type":"A",})",
        R"({"type":A})",
        R"({"type":"A","data":1e999})",
        R"({"type":"A","data":-1e999})",
        R"({"type":"\ud800"})",
        "{\"type\":\"\xff\"}",
        "",
        "   ",
        R"({"type":"A","data":[1,2)",
    };
    for (const std::string& text : texts) {
        const MessageEnvelope envelope = MessageEnvelope::Read(text);
        const FullParse full = ParseWhole(text);
        SCOPED_TRACE(text);
        EXPECT_EQ(envelope.verdict(), full.verdict);
        // Also compared when there is no syntax error; the position must then be 0, even for a
        // number out of range.
        EXPECT_EQ(envelope.errorByte(), full.errorByte);
        // For a text that could not be read, only the verdict and the position are compared. The
        // other answers of the envelope are left open.
        if (full.verdict != MessageEnvelope::Verdict::Json) continue;
        EXPECT_EQ(envelope.isObject(), full.isObject);
        if (!full.isObject) continue;
        EXPECT_EQ(envelope.hasEntries(), full.hasEntries);
        EXPECT_EQ(envelope.type(), full.type);
        EXPECT_EQ(envelope.hasEntriesBesidesType(), full.hasEntriesBesidesType);
        // Stops the test if only one side has a payload, as data() is a null pointer without one
        // and is dereferenced below.
        ASSERT_EQ(envelope.data() != nullptr, full.data.has_value());
        if (full.data) {
            EXPECT_EQ(*envelope.data(), *full.data);
            EXPECT_EQ(envelope.data()->dump(), full.data->dump());  // key order too
        }
    }
}

}  // namespace
}  // namespace Nimbo
