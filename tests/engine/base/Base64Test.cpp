/*
 * Checks Base64Encode and Base64Decode against known pairs in both directions, then checks that
 * malformed text is refused.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::uint8_t> Base64Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    // The last plain text is given its length because it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(Base64Bytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), Base64Bytes(plain)) << encoded;
    }
}

TEST(Base64, RefusesTextThatIsNotStrictBase64) {
    // Covers wrong length, foreign characters, too much padding, padding before the end and a
    // trailing newline.
    for (const char* text : {"Zg=", "Zm9v!A==", "Z===", "====", "Zg==Zm8=", "Zm=v", "Zm9v\n"})
        EXPECT_FALSE(Base64Decode(text).ok()) << text;
}

}  // namespace
}  // namespace Engine
