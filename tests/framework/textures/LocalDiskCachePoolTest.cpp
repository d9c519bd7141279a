/*
 * Writes, reads, clears and trims cache files through LocalDiskCachePool inside a temporary folder
 * and checks what lies on disk. Set queues a write and Flush waits for the queue, while Get reads
 * within the call. A file lies under the root in its level's folder, named by its key, and holds
 * the head followed directly by the data, so a reader has to know the head's length. Levels matter
 * twice: reads prefer the highest, and trimming starts with the lowest.
 */
#include "framework/textures/LocalDiskCachePool.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/SpecialFiles.h"
#include "support/TestImages.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kOtherKey = "fedcba9876543210fedcba9876543210";
// The loop never trims by itself within a test.
constexpr float kNoIdleTrim = 1e9f;

class LocalDiskCachePoolTest : public NimboTest::EngineTest {
protected:
    fs::path Root() const { return m_Folder.path() / "TextureCache"; }

    NimboTest::TempFolder m_Folder;
    NimboTest::LogCapture m_Log;
    // Root() reads m_Folder, so the folder has to be declared first. Destruction runs the other
    // way round, and the pool is gone before its folder is. The budget is 1000 bytes.
    LocalDiskCachePool m_Pool{Root(), 1000, kNoIdleTrim};
};

TEST_F(LocalDiskCachePoolTest, WrittenFileLiesInItsLevelFolderAndReadsBack) {
    m_Pool.Set(kKey, {1, 2, 3}, {4, 5, 6, 7}, CacheLevel::Cache_5);
    m_Pool.Flush();
    const fs::path file = Root() / "Cache_5" / kKey;
    EXPECT_EQ(NimboTest::ReadFile(file), (Bytes{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Bytes head, data;
    // The length 3 splits the stored bytes: 1, 2, 3 go to the head and the other four to the data.
    // With 2, the byte 3 would end up in the data.
    ASSERT_TRUE(m_Pool.Get(kKey, 3, head, data));
    EXPECT_EQ(head, (Bytes{1, 2, 3}));
    EXPECT_EQ(data, (Bytes{4, 5, 6, 7}));
    EXPECT_FALSE(m_Pool.Get(kOtherKey, 3, head, data));
}

TEST_F(LocalDiskCachePoolTest, KeyPresentAtSeveralLevelsIsReadFromTheHighest) {
    m_Pool.Set(kKey, {0}, {10}, CacheLevel::Cache_0);
    // The levels are written in the order 0, 10, 5, so the result cannot come from simply taking
    // the first or the last write. The head bytes tell which file was read.
    m_Pool.Set(kKey, {10}, {10}, CacheLevel::Cache_10);
    m_Pool.Set(kKey, {5}, {10}, CacheLevel::Cache_5);
    m_Pool.Flush();
    Bytes head, data;
    ASSERT_TRUE(m_Pool.Get(kKey, 1, head, data));
    EXPECT_EQ(head, Bytes{10});
}

TEST_F(LocalDiskCachePoolTest, KeysThatAreNotThirtyTwoHexDigitsAreRefused) {
    // The key becomes a file name, so separators, wrong lengths and characters beyond hex digits
    // are refused. The fourth key is one digit too long; the fifth has 32 characters but ends in
    // g.
    for (std::string key :
         {"../../../../../../tmp/evil-cache-file", "0123456789abcdef", "", "0123456789abcdef0123456789abcdef0",
          "0123456789abcdef0123456789abcdeg", "../123456789abcdef0123456789abcde"}) {
        m_Pool.Set(key, {1}, {2}, CacheLevel::Cache_0);
        Bytes head, data;
        EXPECT_FALSE(m_Pool.Get(key, 1, head, data)) << key;
    }
    m_Pool.Flush();
    EXPECT_FALSE(fs::exists(Root())) << "nothing was written";
    EXPECT_FALSE(fs::exists("/tmp/evil-cache-file"));
    EXPECT_EQ(m_Log.Count("## Uni Error ## Cls:LocalDiskCachePool Func:Set Info:Invalid key:"), 6u);
}

TEST_F(LocalDiskCachePoolTest, FileShorterThanTheHeadIsALoggedMissAndDeleted) {
    NimboTest::WriteFile(Root() / "Cache_0" / kKey, {1, 2, 3, 4});
    Bytes head, data;
    // Nine head bytes are asked for and the file has four, so it cannot be split. The flush below
    // gives the deletion time to happen before the folder is checked.
    EXPECT_FALSE(m_Pool.Get(kKey, 9, head, data));
    EXPECT_TRUE(
        m_Log.Contains("## Uni Error ## Cls:LocalDiskCachePool Func:Get Info:Cache file shorter than its head"));
    m_Pool.Flush();
    EXPECT_FALSE(fs::exists(Root() / "Cache_0" / kKey));
}

// A folder or a FIFO named like a key is never read (a FIFO would block the
// reader): it is logged, removed, and the next level down is looked at.
TEST_F(LocalDiskCachePoolTest, WhatIsNotARegularFileIsPassedOverAndRemoved) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& path);
    };
    const Case cases[] = {
        {"empty folder", [](const fs::path& path) { fs::create_directories(path); }},
        {"folder with a file", [](const fs::path& path) { NimboTest::WriteFile(path / "inside", {1}); }},
        {"fifo", [](const fs::path& path) { NimboTest::MakeFifo(path); }},
    };
    // This readable copy at the lowest level is what Get falls back to after passing over the odd
    // entry at Cache_10.
    NimboTest::WriteFile(Root() / "Cache_0" / kKey, {7, 8, 9});
    for (const Case& c : cases) {
        const fs::path odd = Root() / "Cache_10" / kKey;
        c.make(odd);
        m_Log.Clear();
        Bytes head, data;
        ASSERT_TRUE(m_Pool.Get(kKey, 1, head, data)) << c.name;
        EXPECT_EQ(head, Bytes{7}) << c.name;
        EXPECT_EQ(data, (Bytes{8, 9})) << c.name;
        EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:LocalDiskCachePool Func:Get Info:Not a regular file, removed:" +
                                   odd.string()))
            << c.name;
        m_Pool.Flush();
        EXPECT_FALSE(fs::exists(fs::symlink_status(odd))) << c.name;
        EXPECT_TRUE(fs::exists(Root() / "Cache_0" / kKey)) << c.name;
    }
}

// The head check sees the length before the data is read: a file of 3 GiB
// (a hole behind a short head) is refused without a byte of its data read.
TEST_F(LocalDiskCachePoolTest, AHeadCheckRefusesAFileBeforeItsDataIsRead) {
    constexpr std::uint64_t kSize = 3ull << 30;
    NimboTest::WriteSparseFile(Root() / "Cache_5" / kKey, {1, 2}, kSize);
    Bytes head, data;
    std::vector<std::pair<Bytes, std::uint64_t>> seen;
    EXPECT_FALSE(m_Pool.Get(kKey, 2, head, data, [&](std::span<const std::uint8_t> h, std::uint64_t length) {
        seen.emplace_back(Bytes(h.begin(), h.end()), length);
        return false;
    }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, (Bytes{1, 2}));
    // The length given to the check is that of the data alone: 3221225472 - 2 = 3221225470.
    EXPECT_EQ(seen[0].second, kSize - 2);
    EXPECT_EQ(data.capacity(), 0u);
}

TEST_F(LocalDiskCachePoolTest, ClearAllDeletesOnlyTheLevelFolders) {
    m_Pool.Set(kKey, {1}, {2}, CacheLevel::Cache_0);
    m_Pool.Set(kKey, {1}, {2}, CacheLevel::Cache_10);
    NimboTest::WriteFile(Root() / "notes.txt", {1});
    // This folder has a level's name but lies outside the root. The next line points the cache dir
    // at its parent, and ClearAll must still work on the old root.
    NimboTest::WriteFile(m_Folder.path() / "Cache_0" / "user-file", {1});
    m_Pool.SetCacheDir(m_Folder.path());  // a root that points elsewhere changes nothing
    m_Pool.ClearAll();
    m_Pool.Flush();
    for (const char* level : {"Cache_0", "Cache_5", "Cache_10"}) EXPECT_FALSE(fs::exists(Root() / level)) << level;
    EXPECT_TRUE(fs::exists(Root() / "notes.txt"));
    EXPECT_TRUE(fs::exists(m_Folder.path() / "Cache_0" / "user-file"));
}

// Files of 200 bytes against a budget of 1000: six files (1200 bytes) are
// over it; the trim takes the oldest of the lowest level first, down to 500.
TEST_F(LocalDiskCachePoolTest, TrimDeletesLowestLevelOldestFirstDownToHalf) {
    const std::string keys[] = {"00000000000000000000000000000000", "11111111111111111111111111111111",
                                "22222222222222222222222222222222", "33333333333333333333333333333333",
                                "44444444444444444444444444444444", "55555555555555555555555555555555"};
    const CacheLevel levels[] = {CacheLevel::Cache_10, CacheLevel::Cache_0, CacheLevel::Cache_5,
                                 CacheLevel::Cache_0,  CacheLevel::Cache_0, CacheLevel::Cache_5};
    // Write times are set by hand, one minute apart, so the age order does not depend on how fast
    // the loop runs. Each file is flushed before its time is set, because it must exist by then.
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 6; ++i) {
        m_Pool.Set(keys[i], {}, Bytes(200, 1), levels[i]);
        m_Pool.Flush();
        fs::last_write_time(m_Pool.LevelDir(levels[i]) / keys[i], start + std::chrono::minutes(i));
    }
    // The 1200 bytes shrink to 1000, 800 and 600 as Cache_0 empties, then to 400, the first total
    // within 500. File 0 is the oldest of all but stays because of its level. No flush follows, so
    // the trim has to be done when CheckCache returns.
    m_Pool.CheckCache();
    std::vector<bool> left;
    for (int i = 0; i < 6; ++i) left.push_back(fs::exists(m_Pool.LevelDir(levels[i]) / keys[i]));
    // Cache_0 (1, 3, 4) goes first, then Cache_5's oldest (2): 400 bytes stay.
    EXPECT_EQ(left, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST_F(LocalDiskCachePoolTest, IdleLoopTrimsAfterAWrite) {
    // The budget is 300 and half of it 150: two files make 400, and one alone makes 200, still
    // above the half, so the idle trim removes both.
    LocalDiskCachePool eager(m_Folder.path() / "Eager", 300, 0);
    eager.Set(kKey, {}, Bytes(200, 1), CacheLevel::Cache_0);
    eager.Set(kOtherKey, {}, Bytes(200, 1), CacheLevel::Cache_0);
    const fs::path dir = eager.LevelDir(CacheLevel::Cache_0);
    auto count = [&] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
    eager.Flush();
    EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return count() <= 0; }));
}

TEST_F(LocalDiskCachePoolTest, StopRunsTheQueuedWritesAndRefusesLaterOnes) {
    // Ten valid keys, each a digit repeated 32 times. No flush comes before the count, so Stop
    // itself has to finish their writes before it returns.
    for (char c : std::string("0123456789")) m_Pool.Set(std::string(32, c), {}, Bytes(100, 1), CacheLevel::Cache_0);
    m_Pool.Stop();
    const fs::path dir = m_Pool.LevelDir(CacheLevel::Cache_0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 10);
    m_Pool.Set(kKey, {}, {1}, CacheLevel::Cache_0);
    m_Pool.Flush();  // returns at once
    EXPECT_TRUE(m_Log.Contains(
        "## Uni Error ## Cls:LocalDiskCachePool Func:Set Info:The cache has stopped; the operation is dropped"));
    EXPECT_FALSE(fs::exists(dir / kKey));
}

}  // namespace
}  // namespace VadevFramework
