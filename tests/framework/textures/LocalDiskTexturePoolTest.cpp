/*
 * Checks how textures are stored as cache files and read back, and how damaged files are handled.
 * GenerateByteData splits a texture into a nine-byte head and its raw pixels, and ReadByteData
 * rebuilds one only when the two agree. The fixture tests put a whole pool on a temporary data
 * folder. Writes and deletions are queued, so a test calls Flush on the inner pool before it looks
 * at the files.
 */
#include "framework/textures/LocalDiskTexturePool.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SpecialFiles.h"
#include "support/TestImages.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Engine::Texture2D;
using Engine::TextureFormat;

constexpr const char* kTextureKey = "0123456789abcdef0123456789abcdef";

TEST(LocalDiskTexturePool, HeadHoldsSizeDigitsAndFormatBeforeTheRawPixels) {
    Texture2D texture(1280, 720, TextureFormat::RGB24);
    texture.GetRawTextureData()[5] = 42;
    Bytes head, buffer;
    ASSERT_TRUE(LocalDiskTexturePool::GenerateByteData(texture, head, buffer));
    // Four digits of width, four of height, then the format: 1280 gives 1, 2, 8, 0, then 720 gives
    // 0, 7, 2, 0, and RGB24 is stored as 3.
    EXPECT_EQ(head, (Bytes{1, 2, 8, 0, 0, 7, 2, 0, 3}));
    EXPECT_EQ(buffer.size(), 1280u * 720u * 3u);
    EXPECT_EQ(buffer[5], 42);

    Texture2D wide(12345, 1);
    ASSERT_TRUE(LocalDiskTexturePool::GenerateByteData(wide, head, buffer));
    // The first byte of a size holds all the thousands and may exceed 9: 12345 is stored as 12, 3,
    // 4, 5. The head still has nine bytes although the vector is reused, so the old content is
    // replaced and not appended to.
    EXPECT_EQ(head, (Bytes{12, 3, 4, 5, 0, 0, 0, 1, 4}));
}

TEST(LocalDiskTexturePool, ReadByteDataRebuildsTheTexture) {
    auto texture = LocalDiskTexturePool::ReadByteData(Bytes{1, 2, 8, 0, 0, 7, 2, 0, 4}, Bytes(1280 * 720 * 4, 9));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1280);
    EXPECT_EQ(texture->height(), 720);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture->GetRawTextureData()[1000], 9);
    // The rebuilt texture has been applied exactly once by the time it is returned.
    EXPECT_EQ(texture->applyCount(), 1);
}

TEST(LocalDiskTexturePool, ReadByteDataRefusesWhatDoesNotDescribeATexture) {
    struct Case {
        const char* name;
        Bytes head;
        std::size_t dataSize;
    };
    // Most heads describe 10 x 5 pixels of 4 bytes, that is 200 bytes, so one detail at a time is
    // wrong. The digit case would also add up to a width of 10 and match its 200 bytes, so only
    // the digit check can refuse it. In the last case 200 x 1000 gives a width of 200,000, and
    // 200,000 x 1 x 3 matches the 600,000 bytes, so the size limit alone refuses it.
    const Case cases[] = {
        {"data one byte short", {0, 0, 1, 0, 0, 0, 0, 5, 4}, 199},
        {"data one byte long", {0, 0, 1, 0, 0, 0, 0, 5, 4}, 201},
        {"digit byte above 9", {0, 0, 0, 10, 0, 0, 0, 5, 4}, 200},
        {"unknown format", {0, 0, 1, 0, 0, 0, 0, 5, 99}, 200},
        {"zero width", {0, 0, 0, 0, 0, 0, 0, 5, 4}, 0},
        {"head of 8 bytes", {0, 0, 1, 0, 0, 0, 0, 5}, 200},
        {"larger than any texture", {200, 0, 0, 0, 0, 0, 0, 1, 3}, 600'000},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(LocalDiskTexturePool::ReadByteData(c.head, Bytes(c.dataSize, 1))) << c.name;
}

class LocalDiskTexturePoolTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        m_SavedDataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Folder.path().string());
        // The pool is created after the data path is redirected and destroyed before it is
        // restored, so it never exists while the real path is set.
        m_Pool = std::make_unique<LocalDiskTexturePool>();
    }
    void TearDown() override {
        m_Pool.reset();
        Engine::Application::SetPersistentDataPath(m_SavedDataPath);
        NimboTest::EngineTest::TearDown();
    }
    // Cache files lie in one folder per level and carry the bare key as their name, without an
    // extension.
    fs::path FileOf(const char* level) const { return m_Folder.path() / "TextureCache" / level / kTextureKey; }

    NimboTest::TempFolder m_Folder;
    std::string m_SavedDataPath;
    std::unique_ptr<LocalDiskTexturePool> m_Pool;
};

TEST_F(LocalDiskTexturePoolTest, CachedTextureReadsBackWithItsPixelsAndFormat) {
    auto texture = std::make_shared<Texture2D>(3, 2, TextureFormat::RGB24);
    // The highest value is 17 x 11 = 187, so the 18 bytes are all different and none wraps around;
    // swapped or shifted pixels would show.
    for (size_t i = 0; i < texture->sizeInBytes(); ++i) texture->GetRawTextureData()[i] = static_cast<uint8_t>(i * 11);
    m_Pool->Cache(kTextureKey, texture, CacheLevel::Cache_0);
    m_Pool->pool().Flush();
    // Nine bytes of head and 3 x 2 pixels of 3 bytes each.
    EXPECT_EQ(fs::file_size(FileOf("Cache_0")), 9u + 18u);
    std::shared_ptr<Texture2D> read;
    ASSERT_TRUE(m_Pool->Get(kTextureKey, read));
    // A different object proves that the texture was rebuilt from the file and not handed back
    // from memory.
    EXPECT_NE(read, texture);
    EXPECT_EQ(read->format(), TextureFormat::RGB24);
    EXPECT_EQ(read->width(), 3);
    EXPECT_EQ(read->height(), 2);
    EXPECT_TRUE(std::equal(read->GetRawTextureData().begin(), read->GetRawTextureData().end(),
                           texture->GetRawTextureData().begin()));
}

TEST_F(LocalDiskTexturePoolTest, BrokenCacheFilesAreLoggedDeletedAndMissed) {
    NimboTest::LogCapture log;
    Bytes truncated{0, 0, 1, 0, 0, 0, 0, 5, 4};
    // The head announces 10 x 5 x 4 = 200 bytes of pixels, but only 150 follow.
    truncated.resize(9 + 150, 1);
    Bytes garbage(300, 0xEE);
    for (const Bytes& content : {truncated, garbage}) {
        // Get takes no level, so it has to find the file in the Cache_5 folder by its key alone.
        NimboTest::WriteFile(FileOf("Cache_5"), content);
        std::shared_ptr<Texture2D> read;
        EXPECT_FALSE(m_Pool->Get(kTextureKey, read));
        EXPECT_FALSE(read);
        // The deletion is queued by Get; without the flush the file could still be there when it
        // is looked for.
        m_Pool->pool().Flush();
        EXPECT_FALSE(fs::exists(FileOf("Cache_5")));
    }
    EXPECT_EQ(log.Count("## Uni Error ## Cls:LocalDiskTexturePool Func:Get Info:Cache file " +
                        std::string(kTextureKey) + " does not hold the texture its head announces, discarded"),
              2u);
}

// A cache file far larger than any texture is judged by its head and length
// alone, then deleted; its pixels are never read (3 GiB would not fit).
TEST_F(LocalDiskTexturePoolTest, AFileLongerThanItsHeadAnnouncesIsMissedUnread) {
    NimboTest::LogCapture log;
    // The head announces 2 x 2 x 4 = 16 bytes. The constant needs its ull suffix, since 3 << 30
    // does not fit in a 32-bit int.
    NimboTest::WriteSparseFile(FileOf("Cache_0"), {0, 0, 0, 2, 0, 0, 0, 2, 4}, 3ull << 30);
    std::shared_ptr<Texture2D> read;
    EXPECT_FALSE(m_Pool->Get(kKey, read));
    EXPECT_FALSE(read);
    m_Pool->pool().Flush();
    EXPECT_FALSE(fs::exists(FileOf("Cache_0")));
    EXPECT_EQ(log.Count("## Uni Error ## Cls:LocalDiskTexturePool Func:Get Info:Cache file " + std::string(kKey) +
                        " does not hold the texture its head announces, discarded"),
              1u);
}

}  // namespace
}  // namespace VadevFramework
