/*
 * Exercises reading package files through one interface over two kinds of storage: a plain folder,
 * or a zip archive whose entries lie under "assets/". ReadSync returns an optional, which keeps an
 * empty file apart from one that could not be read. The tests build their files in a scratch
 * folder, then check results together with the log, because some failures are quiet and others are
 * not. The last tests cover the root paths for each platform, which depend on process-wide
 * Application settings.
 */
#include "framework/files/FileManager.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "framework/files/EngineDir.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;
using Engine::RuntimePlatform;

// Writes a zip archive of the given entries, stored without compression.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    // ZIP_TRUNCATE discards any archive already at this path, so the result holds the given
    // entries alone.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the buffer owned by the caller. libzip reads it only in zip_close, so
        // entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_GE(index, 0);
        // Storing puts the content into the archive byte for byte, which the damaged-entry test
        // needs in order to find it there.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The archive is written to disk here, so a failure to read a source or write the file shows
    // up in this result.
    ASSERT_EQ(zip_close(archive), 0);
}

class FileManagerTest : public NimboTest::PackageFixture {
protected:
    std::string ArchivePath() const { return (m_Scratch.path() / "app.apk").string(); }
};

TEST_F(FileManagerTest, ReadsFilesOfThePackageFolder) {
    WritePackageFile("/config/guide.txt", "a\tb\n");
    FileManager files(RuntimePlatform::LinuxPlayer, "");
    NimboTest::LogCapture log;
    EXPECT_TRUE(files.FileExists("/config/guide.txt"));
    EXPECT_EQ(files.ReadSync("/config/guide.txt"), "a\tb\n");
    EXPECT_FALSE(files.FileExists("/config/none.txt"));
    // A folder does not count as a file, even though the path exists.
    EXPECT_FALSE(files.FileExists("/config"));
    // A file missing from a folder gives nullopt without a log line, whereas a missing archive
    // entry is logged as an error.
    EXPECT_EQ(files.ReadSync("/config/none.txt"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileManagerTest, ReadsArchiveEntriesUnderAssetsInAnyLetterCase) {
    WriteZip(ArchivePath(), {{"assets/config/Guide.TXT", "rows\n"}, {"assets/empty.txt", ""}, {"config/x.txt", "x"}});
    FileManager files(RuntimePlatform::Android, ArchivePath());
    NimboTest::LogCapture log;
    EXPECT_TRUE(files.FileExists("/config/guide.txt"));
    // Letter case is ignored on both sides: the entry is named Guide.TXT, and requests in lower,
    // upper and mixed case all reach it.
    EXPECT_TRUE(files.FileExists("/CONFIG/GUIDE.txt"));
    EXPECT_EQ(files.ReadSync("/Config/guide.txt"), "rows\n");
    // An empty entry gives an empty string, not nullopt.
    EXPECT_EQ(files.ReadSync("/empty.txt"), "");
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(files.FileExists("/x.txt"));
    EXPECT_EQ(files.ReadSync("/x.txt"), std::nullopt);
    // The two lookups of the missing entry leave one error line between them.
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Can't Find File /x.txt"});
}

TEST_F(FileManagerTest, WithoutAnArchiveNothingIsFound) {
    NimboTest::LogCapture log;
    FileManager files(RuntimePlatform::Android, ArchivePath());
    // The archive is already tried during construction, so one error is there before the first
    // lookup.
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
    EXPECT_FALSE(files.FileExists("/config/guide.txt"));
    EXPECT_EQ(files.ReadSync("/config/guide.txt"), std::nullopt);
    EXPECT_EQ(log.Texts(LogType::Error).back(), "can't open apk");
}

TEST_F(FileManagerTest, PathsReachingAboveThePackageAreRefused) {
    m_Scratch.Write("secret.txt", "no");
    WritePackageFile("/config/guide.txt", "ok");
    FileManager files(RuntimePlatform::LinuxPlayer, "");
    NimboTest::LogCapture log;
    EXPECT_FALSE(files.FileExists("/../secret.txt"));
    EXPECT_EQ(files.ReadSync("/../secret.txt"), std::nullopt);
    EXPECT_EQ(files.ReadSync("/config/../../secret.txt"), std::nullopt);
    // A mere miss in a folder is not logged, so three errors show that each path was refused,
    // including the one that enters config before climbing out.
    EXPECT_EQ(log.Texts(LogType::Error).size(), 3u);
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:FileManager Func:ReadSync Path:/../secret.txt Info:Path leaves the package"));
}

TEST_F(FileManagerTest, DamagedArchiveEntryIsLoggedAndGivesNothing) {
    const std::string content(4096, 'A');
    WriteZip(ArchivePath(), {{"assets/a.txt", content}});
    std::string bytes;
    {
        // The block closes this stream before the same file is rewritten below.
        std::ifstream in(ArchivePath(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        bytes = all.str();
    }
    const size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    // One changed byte inside the entry's data leaves the zip headers intact, so the archive still
    // opens, but the content no longer matches the CRC-32 recorded for it.
    bytes[at + 100] = 'B';
    // The temporary stream is flushed and closed at the end of this statement, before the manager
    // opens the file.
    std::ofstream(ArchivePath(), std::ios::binary | std::ios::trunc) << bytes;

    FileManager files(RuntimePlatform::Android, ArchivePath());
    NimboTest::LogCapture log;
    EXPECT_EQ(files.ReadSync("/a.txt"), std::nullopt);
    ASSERT_EQ(log.Texts(LogType::Error).size(), 1u);
    EXPECT_EQ(
        log.Texts(LogType::Error).front().rfind("## Uni Error ## Cls:FileManager Func:ReadSync Path:/a.txt Info:", 0),
        0u);
}

TEST_F(FileManagerTest, TwoThreadsReadTheArchiveAtOnce) {
    // Each entry has its own length and letter, such as 20000 times 'a' for t0 and 20003 times 'd'
    // for t3, so data mixed up between threads or entries would be noticed.
    std::map<std::string, std::string> entries;
    for (int i = 0; i < 8; ++i)
        entries["assets/config/t" + std::to_string(i) + ".txt"] = std::string(20000 + i, char('a' + i));
    WriteZip(ArchivePath(), entries);
    const FileManager files(RuntimePlatform::Android, ArchivePath());
    // Each thread counts into its own variable, so the counting needs no lock.
    auto readAll = [&files](int& wrong) {
        for (int round = 0; round < 20; ++round)
            for (int i = 0; i < 8; ++i)
                if (files.ReadSync("/config/t" + std::to_string(i) + ".txt") != std::string(20000 + i, char('a' + i)))
                    ++wrong;
    };
    int wrongA = 0, wrongB = 0;
    // std::thread copies its arguments, so std::ref is needed for the count to reach wrongB.
    std::thread other(readAll, std::ref(wrongB));
    readAll(wrongA);
    // Joining comes before the checks because wrongB may be read only once the other thread has
    // finished writing it.
    other.join();
    EXPECT_EQ(wrongA, 0);
    EXPECT_EQ(wrongB, 0);
}

TEST_F(FileManagerTest, PackageRootsFollowThePlatform) {
    const std::string folder = Engine::Application::streamingAssetsPath();
    // The platform is process-wide, so it is remembered here and put back at the end for the tests
    // that follow.
    const Engine::RuntimePlatform previous = Engine::Application::platform();
    Engine::Application::SetDataPath("/data/app/nimbo.apk");
    EXPECT_EQ(EngineDir::StreamingAssets(), folder);
    EXPECT_EQ(EngineDir::StreamingAssetsAsync(), folder);
    EXPECT_EQ(EngineDir::PersistentData(), "file://" + Engine::Application::persistentDataPath());

    Engine::Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(EngineDir::StreamingAssets(), "/data/app/nimbo.apk!assets");
    EXPECT_EQ(EngineDir::StreamingAssetsAsync(), "jar:file:///data/app/nimbo.apk!/assets");

    // The package unpacked into a folder (the host's phone): its roots are
    // the streaming-assets folder's.
    Engine::Application::SetDataPath(m_Scratch.path().string());
    EXPECT_EQ(EngineDir::StreamingAssets(), folder);
    EXPECT_EQ(EngineDir::StreamingAssetsAsync(), folder);
    Engine::Application::SetPlatform(previous);
    Engine::Application::SetDataPath("");
}

// On Android a package path that is a folder is the package unpacked: its
// files are read as the folder's, not as archive entries.
TEST_F(FileManagerTest, OnAndroidAPackageFolderIsReadAsAFolder) {
    WritePackageFile("/config/guide.txt", "a\tb\n");
    const Engine::RuntimePlatform previous = Engine::Application::platform();
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    Engine::Application::SetDataPath(Engine::Application::streamingAssetsPath());
    NimboTest::LogCapture log;
    {
        // The inner block ends the manager's life before the platform and data path are put back.
        FileManager files(RuntimePlatform::Android, Engine::Application::streamingAssetsPath());
        EXPECT_EQ(files.ReadSync("/config/guide.txt"), "a\tb\n");
    }
    Engine::Application::SetPlatform(previous);
    Engine::Application::SetDataPath("");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace VadevFramework
