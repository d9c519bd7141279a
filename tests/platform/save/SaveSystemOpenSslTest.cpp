/*
 * Checks the encrypted key-value store on real files in a temporary folder. Most tests write with
 * one store object and read with a new one, so the value has to come from disk and not from
 * memory. Save files and the key file that encrypts them lie in the same folder, and many tests
 * damage, replace or plant one of them before a store opens it. Unusable files are expected to be
 * moved aside and read as empty, a path or key link leading out of the folder to be refused, and a
 * failed write to leave the old content. Captured log lines tell which of these reasons applied.
 */
#include "platform/save/SaveSystemOpenSsl.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/AtomicFileWrite.h"
#include "engine/base/LocalFiles.h"
#include "engine/core/Application.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// A saved record, as the features keep them.
struct AppRecord {
    std::string packageName;
    int versionCode = 0;
    bool operator==(const AppRecord&) const = default;
};
// Generates the JSON conversions that let Save and Load take the record like a built-in type. It
// has to stand in the record's own namespace, where argument-dependent lookup finds the functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppRecord, packageName, versionCode)

std::string ReadBytes(const fs::path& path) {
    // A read error and an absent value both become an empty string, so the result alone does not
    // tell them from an empty file.
    Engine::ErrorOr<std::optional<std::string>> bytes = Engine::ReadWholeFile(path.string());
    return bytes ? bytes.value().value_or("") : "";
}

// The temporary files of writes left in a folder.
int TemporaryFiles(const fs::path& folder) {
    int count = 0;
    // The comparison adds 1 for a match. The marker may stand anywhere in the name, so names with
    // a further suffix count too; subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp") != std::string::npos;
    return count;
}

// Thrown by a writer that stops in the middle of a file, as a killed process would.
struct Killed {};

class SaveSystemOpenSslTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no key file or save carries over from one
    // test to the next.
    NimboTest::TempFolder m_Folder;
};

TEST_F(SaveSystemOpenSslTest, ValuesOfEveryKindComeBackFromAFreshStore) {
    {
        SaveSystemOpenSsl store(m_Folder.path());
        EXPECT_TRUE(store.Save("FinishGuide", 1));
        EXPECT_TRUE(store.Save("Setting_Brightness_Key", 0.25f));
        EXPECT_TRUE(store.Save("DownloadingAppinfo", std::vector<int>{3, 5, 8}, "DownloadingAppinfo.es3"));
        EXPECT_TRUE(store.Save("AppModel_Key_1", AppRecord{"com.a", 7}, "LocalStoreInfo.es3"));
        // The Browser folder does not exist yet, so the store has to create it on the way.
        EXPECT_TRUE(store.Save("Name", std::string("x\"y"), "Browser/Fav.es3"));
    }
    SaveSystemOpenSsl store(m_Folder.path());
    EXPECT_EQ(store.Load("FinishGuide", -1), 1);
    EXPECT_FLOAT_EQ(store.Load("Setting_Brightness_Key", 1.0f), 0.25f);
    EXPECT_EQ(store.Load("DownloadingAppinfo", std::vector<int>{}, "DownloadingAppinfo.es3"),
              (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(store.Load("AppModel_Key_1", AppRecord{}, "LocalStoreInfo.es3"), (AppRecord{"com.a", 7}));
    EXPECT_EQ(store.Load("Name", std::string(), "Browser/Fav.es3"), "x\"y");
    EXPECT_TRUE(fs::exists(m_Folder.path() / SaveSystem::kDefaultFile));
}

TEST_F(SaveSystemOpenSslTest, MissingKeysGiveTheDefaultAndDeleteRemovesOneKey) {
    SaveSystemOpenSsl store(m_Folder.path());
    EXPECT_FALSE(store.KeyExists("FinishGuide"));
    EXPECT_EQ(store.Load("FinishGuide", -1), -1);
    ASSERT_TRUE(store.Save("FinishGuide", 1));
    ASSERT_TRUE(store.Save("Other", 2));
    EXPECT_TRUE(store.KeyExists("FinishGuide"));
    EXPECT_FALSE(store.KeyExists("FinishGuide", "LocalStoreInfo.es3")) << "files are separate";
    EXPECT_TRUE(store.DeleteKey("FinishGuide"));
    // Deleting a key that was never saved counts as success.
    EXPECT_TRUE(store.DeleteKey("Never"));
    // A second store shows that the deletion reached the disk and left the other key alone.
    SaveSystemOpenSsl again(m_Folder.path());
    EXPECT_FALSE(again.KeyExists("FinishGuide"));
    EXPECT_EQ(again.Load("Other", 0), 2);
}

TEST_F(SaveSystemOpenSslTest, AValueOfAnotherTypeGivesTheDefaultWithALogLine) {
    NimboTest::LogCapture log;
    SaveSystemOpenSsl store(m_Folder.path());
    ASSERT_TRUE(store.Save("FinishGuide", std::string("yes")));
    // The stored string cannot be read as an int, so the caller's default comes back and no
    // exception escapes.
    EXPECT_EQ(store.Load("FinishGuide", -1), -1);
    EXPECT_TRUE(log.Contains("SaveSystem.Load: the value of \"FinishGuide\" in SaveFile.es3 is not of the asked type"));
}

TEST_F(SaveSystemOpenSslTest, FilesAreEncryptedAndTheKeyIsMadeOncePerInstall) {
    {
        SaveSystemOpenSsl store(m_Folder.path());
        ASSERT_TRUE(store.Save("Secret", std::string("plain-words-here")));
    }
    const std::string bytes = ReadBytes(m_Folder.path() / SaveSystem::kDefaultFile);
    // The file opens with a readable four-byte marker. The name of the entry has to be as
    // unreadable as its value.
    EXPECT_EQ(bytes.substr(0, 4), "NSAV");
    EXPECT_EQ(bytes.find("plain-words-here"), std::string::npos);
    EXPECT_EQ(bytes.find("Secret"), std::string::npos);
    const std::string key = ReadBytes(m_Folder.path() / SaveSystemOpenSsl::kKeyFile);
    ASSERT_EQ(key.size(), SaveFileCodec::kKeySize);
    EXPECT_EQ((fs::status(m_Folder.path() / SaveSystemOpenSsl::kKeyFile).permissions() & fs::perms::others_read),
              fs::perms::none);
    // A store opened later must reuse the key file. A new key would make everything saved before
    // it undecryptable.
    SaveSystemOpenSsl store(m_Folder.path());
    ASSERT_TRUE(store.Save("More", 1));
    EXPECT_EQ(ReadBytes(m_Folder.path() / SaveSystemOpenSsl::kKeyFile), key) << "the key stays";
}

// Damaged files of every kind are kept aside, read as empty, and the next
// save starts a new file.
TEST_F(SaveSystemOpenSslTest, ADamagedFileIsKeptAsideAndReadsAsEmpty) {
    std::string good;
    {
        SaveSystemOpenSsl store(m_Folder.path());
        ASSERT_TRUE(store.Save("FinishGuide", 1));
        good = ReadBytes(m_Folder.path() / SaveSystem::kDefaultFile);
    }
    std::string flipped = good;
    // One changed bit keeps the length and the marker intact, so neither of them can give the
    // damage away.
    flipped[flipped.size() / 2] ^= 1;
    std::string otherVersion = good;
    // Index 4 is the first byte after the NSAV marker and holds the format version.
    otherVersion[4] = 2;
    // A std::map is walked in the order of its names, so the rounds do not run in the order
    // written here.
    const std::map<std::string, std::string> damaged = {
        {"empty", ""},
        {"plain text", "{\"FinishGuide\":1}"},
        {"cut short", good.substr(0, 20)},
        {"a flipped bit", flipped},
        {"another format version", otherVersion},
        {"cut before its tag", good.substr(0, good.size() - 1)},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        NimboTest::LogCapture log;
        m_Folder.Write(SaveSystem::kDefaultFile, bytes);
        // Without this the next damaged file would go to SaveFile.es3.corrupt.1, and the
        // comparison below would read the bytes of the previous round. In the first round there is
        // nothing to remove, which is no error.
        fs::remove(m_Folder.path() / "SaveFile.es3.corrupt");
        // The key file made in the first block is still in place, so the damage is the sole reason
        // the file cannot be read.
        SaveSystemOpenSsl store(m_Folder.path());
        EXPECT_FALSE(store.KeyExists("FinishGuide"));
        EXPECT_EQ(ReadBytes(m_Folder.path() / "SaveFile.es3.corrupt"), bytes) << "kept aside unchanged";
        // The file is moved and not copied, which leaves the name free for the next save.
        EXPECT_FALSE(fs::exists(m_Folder.path() / SaveSystem::kDefaultFile));
        EXPECT_TRUE(log.Contains("kept aside as SaveFile.es3.corrupt; it reads as empty"));
        ASSERT_TRUE(store.Save("FinishGuide", 2));
        EXPECT_EQ(SaveSystemOpenSsl(m_Folder.path()).Load("FinishGuide", -1), 2);
    }
}

TEST_F(SaveSystemOpenSslTest, AFileAlreadyKeptAsideIsNeverOverwritten) {
    m_Folder.Write("SaveFile.es3.corrupt", "first");
    m_Folder.Write("SaveFile.es3", "second");
    NimboTest::LogCapture log;
    // Asking for any key makes the store read the file, and "second" is no valid save. The name
    // ending in .corrupt is taken, so the file goes to the next one, .corrupt.1.
    SaveSystemOpenSsl(m_Folder.path()).KeyExists("x");
    EXPECT_EQ(ReadBytes(m_Folder.path() / "SaveFile.es3.corrupt"), "first");
    EXPECT_EQ(ReadBytes(m_Folder.path() / "SaveFile.es3.corrupt.1"), "second");
}

TEST_F(SaveSystemOpenSslTest, AFileOfAnotherInstallIsKeptAside) {
    NimboTest::TempFolder other;
    ASSERT_TRUE(SaveSystemOpenSsl(other.path()).Save("FinishGuide", 1));
    // The copied file is intact, but this folder has no key yet. The store has to use a key of its
    // own, and decryption fails on that alone.
    m_Folder.Write("SaveFile.es3", ReadBytes(other.path() / "SaveFile.es3"));
    NimboTest::LogCapture log;
    SaveSystemOpenSsl store(m_Folder.path());
    EXPECT_FALSE(store.KeyExists("FinishGuide"));
    EXPECT_TRUE(log.Contains("does not decrypt under this install's key"));
}

TEST_F(SaveSystemOpenSslTest, AKeyFileThatIsNoKeyIsKeptAsideAndReplaced) {
    m_Folder.Write(SaveSystemOpenSsl::kKeyFile, "short");
    NimboTest::LogCapture log;
    SaveSystemOpenSsl store(m_Folder.path());
    ASSERT_TRUE(store.Save("FinishGuide", 1));
    EXPECT_EQ(ReadBytes(m_Folder.path() / "SaveKey.bin.corrupt"), "short");
    EXPECT_EQ(ReadBytes(m_Folder.path() / SaveSystemOpenSsl::kKeyFile).size(), SaveFileCodec::kKeySize);
    // Loading through a new store proves that the replacement key was itself written to disk and
    // is the one the save was encrypted with.
    EXPECT_EQ(SaveSystemOpenSsl(m_Folder.path()).Load("FinishGuide", -1), 1);
}

// A write that dies half-way (the process killed while it writes) leaves the
// old file whole; the next run reads the old content and writes again.
TEST_F(SaveSystemOpenSslTest, AWriteKilledHalfWayLeavesTheOldFileWhole) {
    ASSERT_TRUE(SaveSystemOpenSsl(m_Folder.path()).Save("Recent", std::vector<std::string>{"com.a", "com.b"}));
    const std::string before = ReadBytes(m_Folder.path() / SaveSystem::kDefaultFile);
    {
        // The second argument replaces the function that puts the bytes into the file. This one
        // really writes the first half and then throws. A genuine write error is returned instead,
        // so it cannot pass for the kill that the test expects.
        SaveSystemOpenSsl dying(m_Folder.path(), [](int descriptor, std::string_view bytes) -> Engine::ErrorOr<void> {
            Engine::ErrorOr<void> half =
                Engine::AtomicFileWrite::WriteAll(descriptor, bytes.substr(0, bytes.size() / 2));
            if (half) throw Killed{};
            return half;
        });
        EXPECT_EQ(dying.Load("Recent", std::vector<std::string>{}).size(), 2u);
        // The new content is far larger than the old, so half of it written in place could not
        // leave the old bytes as they were.
        EXPECT_THROW(dying.Save("Recent", std::vector<std::string>(1000, "com.c")), Killed);
    }
    EXPECT_EQ(ReadBytes(m_Folder.path() / SaveSystem::kDefaultFile), before);
    // Whatever the broken-off write left in the folder must hinder neither the next read nor the
    // next write.
    SaveSystemOpenSsl next(m_Folder.path());
    EXPECT_EQ(next.Load("Recent", std::vector<std::string>{}), (std::vector<std::string>{"com.a", "com.b"}));
    ASSERT_TRUE(next.Save("Recent", std::vector<std::string>{"com.c"}));
    EXPECT_EQ(SaveSystemOpenSsl(m_Folder.path()).Load("Recent", std::vector<std::string>{}),
              (std::vector<std::string>{"com.c"}));
}

TEST_F(SaveSystemOpenSslTest, AFailedWriteKeepsTheOldContentOnDiskAndInMemory) {
    ASSERT_TRUE(SaveSystemOpenSsl(m_Folder.path()).Save("FinishGuide", 1));
    NimboTest::LogCapture log;
    // The key file exists from the save above, so the failing writer is met by the save file and
    // not by the making of a key.
    SaveSystemOpenSsl failing(
        m_Folder.path(), [](int, std::string_view) -> Engine::ErrorOr<void> { return Engine::Error{"disk full"}; });
    EXPECT_FALSE(failing.Save("FinishGuide", 2));
    // A deletion rewrites the file, so it fails with the writer too, and the key has to stay.
    EXPECT_FALSE(failing.DeleteKey("FinishGuide"));
    // The same store object is asked: 2 would mean the failed save stayed in memory, and -1 would
    // mean the failed deletion did.
    EXPECT_EQ(failing.Load("FinishGuide", -1), 1);
    EXPECT_TRUE(log.Contains("cannot be written (disk full); it keeps its old content"));
    EXPECT_EQ(TemporaryFiles(m_Folder.path()), 0);
}

// Links and FIFOs planted under the names a write once used are never
// written through nor waited on; the file written is the owner's alone.
TEST_F(SaveSystemOpenSslTest, PlantedTemporaryNamesAreNeitherFollowedNorWaitedOn) {
    NimboTest::TempFolder outside;
    outside.Write("victim", "untouched");
    fs::create_symlink(outside.path() / "victim", m_Folder.path() / "SaveFile.es3.tmp");
    fs::create_symlink(outside.path() / "victim", m_Folder.path() / "SaveKey.bin.tmp");
    // Opening a FIFO for writing blocks until a reader comes, so a store that used this name would
    // hang the test.
    ASSERT_EQ(::mkfifo((m_Folder.path() / "LocalStoreInfo.es3.tmp").c_str(), 0600), 0);
    SaveSystemOpenSsl store(m_Folder.path());
    // The first save in a new folder also makes the key, so this one call passes both planted
    // links.
    ASSERT_TRUE(store.Save("FinishGuide", 1));
    ASSERT_TRUE(store.Save("com.a", 1, "LocalStoreInfo.es3"));
    EXPECT_EQ(ReadBytes(outside.path() / "victim"), "untouched");
    EXPECT_EQ(SaveSystemOpenSsl(m_Folder.path()).Load("com.a", 0, "LocalStoreInfo.es3"), 1);
    // The whole permission set is compared, so a single bit for the group or for others fails the
    // test.
    EXPECT_EQ(fs::status(m_Folder.path() / SaveSystem::kDefaultFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// A save file or key that is not a regular file, or larger than a save file
// can be, is kept aside unread with a line; the next save starts afresh.
TEST_F(SaveSystemOpenSslTest, FilesThatCannotBeOursAreKeptAsideUnread) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> plant;
        const char* reason;
    };
    // A plain open of a FIFO for reading waits for a writer, so the store has to find out the
    // file's type without such an open.
    const Case cases[] = {
        {"a folder", "SaveFile.es3", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"a FIFO", "SaveFile.es3", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"a FIFO key", "SaveKey.bin", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"65 MiB", "SaveFile.es3",
         [](const fs::path& p) {
             // The temporary stream closes at the end of this statement, so the byte is on file
             // before the resize. The result is 65 * 2^20 = 68157440 bytes, one MiB above the
             // limit.
             std::ofstream(p).put('x');
             fs::resize_file(p, 65u << 20);  // sparse: no disk taken
         },
         "larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a folder for each case, the names of files kept aside cannot collide between
        // rounds.
        NimboTest::TempFolder folder;
        c.plant(folder.path() / c.file);
        NimboTest::LogCapture log;
        SaveSystemOpenSsl store(folder.path());
        EXPECT_FALSE(store.KeyExists("FinishGuide"));
        ASSERT_TRUE(store.Save("FinishGuide", 2));
        // The log is checked after the save because encrypting needs the key; by now a planted key
        // has been met as surely as a planted save file.
        EXPECT_TRUE(log.Contains(std::string(c.file) + " cannot be read (" + c.reason + "); kept aside as " + c.file +
                                 ".corrupt"));
        // Looks at the entry itself and does not open it, which suits a folder and a FIFO as well
        // as a file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.path() / (std::string(c.file) + ".corrupt"))));
        EXPECT_EQ(SaveSystemOpenSsl(folder.path()).Load("FinishGuide", -1), 2);
    }
}

TEST_F(SaveSystemOpenSslTest, AKeyOthersMayReadIsMadeOwnerOnly) {
    ASSERT_TRUE(SaveSystemOpenSsl(m_Folder.path()).Save("FinishGuide", 1));
    const fs::path key = m_Folder.path() / SaveSystemOpenSsl::kKeyFile;
    fs::permissions(key,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    NimboTest::LogCapture log;
    // The old value must still load: the permissions are tightened but the key is kept, since the
    // save decrypts under no other.
    EXPECT_EQ(SaveSystemOpenSsl(m_Folder.path()).Load("FinishGuide", -1), 1);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(log.Contains("could be read by others; it is owner-only now"));
}

TEST_F(SaveSystemOpenSslTest, AKeyLinkedOutOfTheFolderIsRefused) {
    NimboTest::TempFolder outside;
    ASSERT_TRUE(SaveSystemOpenSsl(outside.path()).Save("FinishGuide", 1));
    const std::string outsideKey = ReadBytes(outside.path() / SaveSystemOpenSsl::kKeyFile);
    fs::create_symlink(outside.path() / SaveSystemOpenSsl::kKeyFile, m_Folder.path() / SaveSystemOpenSsl::kKeyFile);
    // This save would decrypt under the linked key, so a store that followed the link would find
    // the entry below.
    m_Folder.Write(SaveSystem::kDefaultFile, ReadBytes(outside.path() / SaveSystem::kDefaultFile));
    NimboTest::LogCapture log;
    SaveSystemOpenSsl store(m_Folder.path());
    EXPECT_FALSE(store.KeyExists("FinishGuide"));
    // With the key refused there is nothing to encrypt with, so the save fails. The link is
    // neither replaced by a new key nor moved aside, as the last checks show.
    EXPECT_FALSE(store.Save("FinishGuide", 2));
    EXPECT_TRUE(log.Contains("is a link out of the data folder; refused"));
    EXPECT_EQ(ReadBytes(outside.path() / SaveSystemOpenSsl::kKeyFile), outsideKey);
    EXPECT_TRUE(fs::is_symlink(m_Folder.path() / SaveSystemOpenSsl::kKeyFile));
}

TEST_F(SaveSystemOpenSslTest, NamesThatLeaveTheDataFolderAreRefused) {
    // Three ways out: climbing at once, an absolute path, and climbing from inside a subfolder.
    // The last looks local at first, but Browser/../../outside.es3 reduces to ../outside.es3.
    for (const std::string name : {"../outside.es3", "/tmp/outside.es3", "Browser/../../outside.es3"}) {
        SCOPED_TRACE(name);
        NimboTest::LogCapture log;
        SaveSystemOpenSsl store(m_Folder.path());
        EXPECT_FALSE(store.Save("k", 1, name));
        EXPECT_FALSE(store.KeyExists("k", name));
        EXPECT_EQ(store.Load("k", -1, name), -1);
        EXPECT_TRUE(log.Contains("leaves the data folder; refused"));
    }
    // Joined to the data folder, the first and third names both lead to this path beside it.
    EXPECT_FALSE(fs::exists(m_Folder.path().parent_path() / "outside.es3"));
}

TEST_F(SaveSystemOpenSslTest, TheInstanceFollowsTheDataFolder) {
    NimboTest::TempFolder other;
    Engine::Application::SetPersistentDataPath(m_Folder.path().string());
    ASSERT_TRUE(SaveSystem::Instance().Save("FinishGuide", 1));
    Engine::Application::SetPersistentDataPath(other.path().string());
    EXPECT_FALSE(SaveSystem::Instance().KeyExists("FinishGuide"));
    // Going back to the first folder must bring its value back, so the switch in between may not
    // have lost or moved it.
    Engine::Application::SetPersistentDataPath(m_Folder.path().string());
    EXPECT_EQ(SaveSystem::Instance().Load("FinishGuide", -1), 1);
    // The data path is process-wide, so it is reset before another test can see this folder.
    Engine::Application::Reset();
}

}  // namespace
}  // namespace Platform
