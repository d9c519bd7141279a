/*
 * Checks the test for parent segments in a path and the read of a whole file, where absence is an
 * empty optional inside a successful result and not an error.
 */
#include "engine/base/LocalFiles.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace Engine {
namespace {

TEST(LocalFiles, FindsParentSegmentsOnly) {
    struct Case {
        const char* path;
        bool parent;
    };
    // A segment counts when it is exactly two dots, with either slash as separator; "..txt" and
    // "..." are ordinary names.
    const Case cases[] = {
        {"/config/guide.txt", false}, {"", false},           {"/config/..txt", false}, {"/a/.../b", false},
        {"/../secret", true},         {"..", true},          {"/config/..", true},     {"a/../../b", true},
        {"\\..\\win", true},          {"/config\\..", true},
    };
    for (const Case& c : cases) EXPECT_EQ(HasParentSegment(c.path), c.parent) << c.path;
}

TEST(LocalFiles, ReadsAWholeFileOrTellsItIsAbsent) {
    NimboTest::TempFolder scratch;
    // The explicit length keeps the zero byte; with CR LF it shows that the bytes come back
    // unchanged.
    const std::string bytes("a\0b\r\n", 5);
    scratch.Write("file.bin", bytes);
    for (const auto& [name, content] : {std::pair<const char*, std::optional<std::string>>{"file.bin", bytes},
                                        {"none.bin", std::nullopt},
                                        {"", std::nullopt}}) {
        // With the empty name the path is the folder itself, which also reads as absent.
        ErrorOr<std::optional<std::string>> read = ReadWholeFile((scratch.path() / name).string());
        ASSERT_TRUE(read.ok()) << name << ": " << read.error();
        EXPECT_EQ(read.value(), content) << name;
    }
}

}  // namespace
}  // namespace Engine
