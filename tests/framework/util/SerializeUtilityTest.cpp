/*
 * Round-trips values through CBOR bytes and checks how unusable input is handled. Empty input
 * counts as no data and passes silently, while bytes that cannot become the requested type give a
 * default value and one logged error.
 */
#include "framework/util/SerializeUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

struct Record {
    std::string name;
    int count = 0;
    std::vector<float> values;
    bool operator==(const Record&) const = default;
};
// Supplies the JSON conversions for Record and must stand in its namespace to be found. A new
// member has to be listed here too, or it is lost in the round trip.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, name, count, values)

TEST(SerializeUtility, RoundTripsAValue) {
    const Record record{"a", 3, {1.5f, -2}};
    const auto bytes = SerializeUtility::Serialize(record);
    EXPECT_EQ(bytes, nlohmann::json::to_cbor(nlohmann::json(record))) << "exactly the serialized bytes";
    EXPECT_EQ(SerializeUtility::DeSerialize<Record>(bytes), record);
    const std::map<std::string, int> map{{"x", 1}};
    // map is const, so decltype(map) names a const type and DeSerialize has to accept that as
    // well.
    EXPECT_EQ(SerializeUtility::DeSerialize<decltype(map)>(SerializeUtility::Serialize(map)), map);
}

TEST(SerializeUtility, EmptyDataAndEmptyBuffer) {
    NimboTest::LogCapture log;
    EXPECT_TRUE(SerializeUtility::Serialize(nullptr).empty());
    EXPECT_EQ(SerializeUtility::DeSerialize<Record>({}), Record{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SerializeUtility, BadBytesGiveDefaultAndLog) {
    const Record record{"a", 3, {}};
    auto truncated = SerializeUtility::Serialize(record);
    truncated.pop_back();
    // The three cases fail at different points: bytes that do not parse, a record cut one byte
    // short, and valid CBOR holding a string where a record is wanted.
    const std::vector<SerializeUtility::Bytes> cases{
        {0xFF, 0x00, 0x13}, truncated, SerializeUtility::Serialize(std::string("not a record"))};
    for (const auto& bytes : cases) {
        NimboTest::LogCapture log;
        EXPECT_EQ(SerializeUtility::DeSerialize<Record>(bytes), Record{});
        const auto errors = log.Texts(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("## Uni Error ## Cls:SerializeUtility Func:DeSerialize Info:")) << errors[0];
    }
}

}  // namespace
}  // namespace VadevFramework
