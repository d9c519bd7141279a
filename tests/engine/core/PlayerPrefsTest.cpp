/*
 * Exercises PlayerPrefs against a real folder: typed values set in memory, written by Save and
 * read back by Reload. The values are static state shared by the tests, so the fixture points
 * Application at a fresh folder and reloads before each test, then restores the old folder and
 * reloads again. Several tests put their own bytes, a directory or a link at the prefs path, then
 * check the values, the captured log and what is left on disk. A changed data folder takes effect
 * at the next Reload, so the path is set first.
 */
#include "engine/core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Each test gets a data folder of its own, and the previous one back afterwards.
class PlayerPrefsTest : public testing::Test {
protected:
    // The folder is named after the running test and emptied first, because a run that was cut
    // short may have left files in it. Reload comes last, to drop values an earlier test kept in
    // memory.
    void SetUp() override {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        m_Folder = fs::path(m_Previous) / "PlayerPrefsTest" / test;
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        Application::SetPersistentDataPath(m_Folder.string());
        PlayerPrefs::Reload();
    }

    // The path goes back before Reload, so the values in memory belong to the previous folder
    // again.
    void TearDown() override {
        Application::SetPersistentDataPath(m_Previous);
        PlayerPrefs::Reload();
        fs::remove_all(m_Folder);
    }

    fs::path File() const { return m_Folder / "PlayerPrefs.json"; }

    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before the next Reload. Binary mode and the string's own length keep NULs and invalid
    // UTF-8 as given.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    std::string ReadFile() const { return ReadFile(File()); }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        // For an empty file this copies nothing and sets the fail bit on the text stream, but
        // str() still gives an empty string, which the empty case of the corrupt-file test relies
        // on.
        text << in.rdbuf();
        return text.str();
    }

    // Initialised while the fixture is constructed, before SetUp changes the path, so it holds the
    // folder to return to.
    const std::string m_Previous = Application::persistentDataPath();
    fs::path m_Folder;
};

TEST_F(PlayerPrefsTest, ValuesAreTyped) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");

    // Reading with another type gives the default and converts nothing, not even int 5 to float.
    // Without a default the result is 0 or an empty text.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    PlayerPrefs::SetString("i", "now a text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now a text");
}

TEST_F(PlayerPrefsTest, KeysAndDeletion) {
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveRoundTripsThroughTheFile) {
    PlayerPrefs::SetInt("lan_key", -2147483647 - 1);
    // 0.1 has no exact binary form and the check below is for equality, so the file must hold
    // enough digits to give back the same float.
    PlayerPrefs::SetFloat("Sound_Ray_VALUE_Key", 0.1f);
    PlayerPrefs::SetString("DataRecord", "|guide_1:1|\"quoted\" \xE4\xB8\xAD\n");
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(File()));
    for (const auto& entry : fs::directory_iterator(m_Folder))
        EXPECT_EQ(entry.path().filename(), "PlayerPrefs.json") << "no temporary file is left behind";

    // Set after the save, so Reload must drop it; the values checked next then come from the file
    // and not from memory.
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("lan_key"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound_Ray_VALUE_Key"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("DataRecord"), "|guide_1:1|\"quoted\" \xE4\xB8\xAD\n");
}

TEST_F(PlayerPrefsTest, NothingIsWrittenWithoutSave) {
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(fs::exists(File()));
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, MissingFileStartsEmptySilently) {
    NimboTest::LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedStartsEmptyAndIsKeptAside) {
    using namespace std::string_literals;
    // The s suffix on the NUL case keeps the bytes after the NUL. A plain literal would end there
    // and leave a complete, readable object.
    const std::string cases[] = {
        "{\"a\": {\"type\": \"int\", \"value\": 1}",  // truncated
        "[1, 2]",
        "",
        "\xFF\xFE",
        "{\"a\": {\"type\": \"string\", \"value\": \"\xC3\x28\"}}",  // bad UTF-8 in a text
        "{\"a\": {\"type\": \"int\", \"value\": 1}}\0 and more"s,    // a NUL
        "{\"a\": {\"type\": \"float\", \"value\": 1e400}}",          // a number out of range
    };
    // Kept copies stay in the folder from case to case, so the number in the expected name rises
    // from 1 to 7 and no earlier copy may be overwritten.
    int copies = 0;
    for (const std::string& text : cases) {
        WriteFile(text);
        NimboTest::LogCapture log;
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        const std::string aside = File().string() + ".unreadable-" + std::to_string(++copies);
        ASSERT_EQ(log.Texts(LogType::Error).size(), 1u) << text;
        EXPECT_TRUE(log.Contains("cannot read " + File().string())) << text;
        EXPECT_TRUE(log.Contains("kept it as " + aside)) << text;
        EXPECT_FALSE(fs::exists(File())) << text;
        EXPECT_EQ(ReadFile(aside), text) << "the user's settings are kept as they were";
    }
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(File().string() + ".unreadable-1"), cases[0]) << "a save leaves the kept copies alone";
}

TEST_F(PlayerPrefsTest, FileWithoutReadPermissionIsKeptAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteFile(R"({"a": {"type": "int", "value": 1}})");
    fs::permissions(File(), fs::perms::none);
    NimboTest::LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_TRUE(log.Contains("kept it as " + File().string() + ".unreadable-1"));
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(File().string() + ".unreadable-1"));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsLogged) {
    // A directory at the file's path makes both reading and replacing it fail, even for root.
    fs::create_directory(File());
    NimboTest::LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_TRUE(log.Contains("cannot read " + File().string()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("cannot write " + File().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "the values stay in memory";
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(PlayerPrefsTest, BadEntriesAreSkippedAndWellFormedOnesKept) {
    // 4294967296 is 2 to the 32nd and would wrap to 0 in a 32-bit int. 1e300 fits a double but not
    // a float, so it spoils one entry, where 1e400 above spoils the whole file. The whole number 2
    // is accepted as a float.
    WriteFile(R"({
        "good": {"type": "int", "value": 3},
        "text": {"type": "string", "value": "x"},
        "float": {"type": "float", "value": 2},
        "big": {"type": "int", "value": 4294967296},
        "fraction": {"type": "int", "value": 1.5},
        "wrongKind": {"type": "string", "value": 5},
        "noType": {"value": 5},
        "unknown": {"type": "bool", "value": true},
        "huge": {"type": "float", "value": 1e300},
        "bare": 7
    })");
    NimboTest::LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 2.0f);
    for (const char* key : {"big", "fraction", "wrongKind", "noType", "unknown", "huge", "bare"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        // One message names each bad key; with the total of 7 below, no error is left over for the
        // three good entries.
        EXPECT_EQ(log.Count(std::string("\"") + key + "\" in " + File().string()), 1u) << key;
    }
    EXPECT_EQ(log.Texts(LogType::Error).size(), 7u);
}

TEST_F(PlayerPrefsTest, SaveFailuresAreReported) {
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    fs::remove(File());
    fs::create_directory(File());
    NimboTest::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("cannot write " + File().string()));
}

TEST_F(PlayerPrefsTest, TemporaryFileOfASaveDoesNotCollideWithAnotherProcess) {
    // What another process saving into this folder might have left, or be writing.
    fs::create_directory(File().string() + ".tmp");
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_TRUE(fs::is_directory(File().string() + ".tmp"));
    // The two entries are the prefs file and the directory made above; a third would be the save's
    // own temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

TEST_F(PlayerPrefsTest, SymbolicLinkToTheFileStaysALink) {
    const fs::path elsewhere = m_Folder / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "prefs.json") << R"({"a": {"type": "int", "value": 1}})";
    fs::create_symlink("elsewhere/prefs.json", File());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    PlayerPrefs::SetInt("a", 2);
    // Renaming a new file onto this path would replace the link itself, so the write has to end up
    // in the file it points to.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(fs::read_symlink(File()), "elsewhere/prefs.json");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, ReloadFollowsTheDataFolder) {
    PlayerPrefs::SetInt("where", 1);
    PlayerPrefs::Save();
    const fs::path other = m_Folder / "other";
    fs::create_directories(other);
    Application::SetPersistentDataPath(other.string());
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1) << "the folder is taken at load time";
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(other / "PlayerPrefs.json"));
    // Back in the first folder the value is 1 and not the 2 saved in the other, so each folder
    // keeps its own file.
    Application::SetPersistentDataPath(m_Folder.string());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

}  // namespace
}  // namespace Engine
