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
    const Case cases[] = {
        {"/config/guide.txt", false}, {"", false},           {"/config/..txt", false}, {"/a/.../b", false},
        {"/../secret", true},         {"..", true},          {"/config/..", true},     {"a/../../b", true},
        {"\\..\\win", true},          {"/config\\..", true},
    };
    for (const Case& c : cases) EXPECT_EQ(HasParentSegment(c.path), c.parent) << c.path;
}

TEST(LocalFiles, ReadsAWholeFileOrTellsItIsAbsent) {
    NimboTest::TempFolder scratch;
    const std::string bytes("a\0b\r\n", 5);
    scratch.Write("file.bin", bytes);
    std::string error;
    EXPECT_EQ(ReadWholeFile((scratch.path() / "file.bin").string(), error), bytes);
    EXPECT_EQ(ReadWholeFile((scratch.path() / "none.bin").string(), error), std::nullopt);
    EXPECT_EQ(ReadWholeFile(scratch.path().string(), error), std::nullopt);
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace Engine
