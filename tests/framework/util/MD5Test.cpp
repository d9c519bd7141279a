/*
 * Compares digests of texts with known values, then checks that hashing a file agrees with hashing
 * the same bytes in memory. File failures must give an empty string and one logged error.
 */
#include "framework/util/MD5.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;

class MD5Test : public testing::Test {
protected:
    // The folder is made afresh before each test and removed with its contents afterwards.
    void SetUp() override { fs::create_directories(m_Folder); }
    void TearDown() override { fs::remove_all(m_Folder); }
    fs::path m_Folder = fs::path(Engine::Application::persistentDataPath()) / "MD5Test";
};

TEST_F(MD5Test, KnownDigestsOfTexts) {
    struct Case {
        const char* text;
        const char* digest;
    };
    for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                          Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
                          Case{"\xE4\xB8\xAD\xE6\x96\x87", "a7bac2239fcdcb3a067903d8077c4a07"}})
        EXPECT_EQ(MD5::Get(c.text), c.digest) << c.text;
}

TEST_F(MD5Test, DigestOfAFileLargerThanOneBlock) {
    std::string content;
    // Stepping by 7 runs through all 256 byte values, zero and line breaks included.
    for (int i = 0; i < 200000; ++i) content.push_back(static_cast<char>(i * 7));
    const fs::path file = m_Folder / "data.bin";
    // Binary mode keeps line-break bytes unchanged. The temporary stream closes at the end of this
    // statement, so the file is complete before it is hashed.
    std::ofstream(file, std::ios::binary) << content;
    EXPECT_EQ(MD5::GetMD5HashFromFile(file.string()), MD5::Get(content));
}

TEST_F(MD5Test, MissingOrUnreadableFileIsLoggedAndEmpty) {
    // The second path is the folder itself: it exists but cannot be read as a file.
    for (const fs::path& path : {m_Folder / "missing.bin", m_Folder}) {
        NimboTest::LogCapture log;
        EXPECT_EQ(MD5::GetMD5HashFromFile(path.string()), "");
        const auto errors = log.Texts(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("## Uni Error ## Cls:MD5 Func:GetMD5HashFromFile Info:")) << errors[0];
        EXPECT_TRUE(log.Contains(path.string()));
    }
}

}  // namespace
}  // namespace VadevFramework
