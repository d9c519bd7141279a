/*
 * Pins down how files are classified, counted, measured, named and sorted, mostly with tables of
 * cases, and with temporary folders where the file system has to answer. Size texts and name order
 * depend on the process-wide ICU locale, so those tests fix it through a guard object. Only the
 * icon test needs the engine, because its sprite table is a component on a game object.
 */
#include "ui/files/FileLogic.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/files/FileData.h"
#include "ui/widgets/SpriteTable.h"

namespace NimboTest {
namespace {

using VadevFramework::FileLogic;
using VadevFramework::FileType;

// The process's locale for one test, the previous one back afterwards.
class FileLogicLocale {
public:
    // The previous locale is copied in the initializer list, before the body replaces the default.
    explicit FileLogicLocale(const char* name) : m_Previous(icu::Locale::getDefault()) {
        // ICU calls do nothing when the status they receive already holds an error, so it must
        // start as U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    // Runs however the test's scope is left, so later tests in the process don't inherit the
    // locale.
    ~FileLogicLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_Previous, status);
    }

private:
    icu::Locale m_Previous;
};

// Matching goes by exact spelling, not by ignoring case: MP4 and mp4 are movies but Mp4 is not,
// and webm and WebM are but WEBM is not. Only the last extension counts, so archive.mp4.zip is no
// movie, and a bare "mp4" without a dot has no extension at all.
TEST(FileLogic, ClassifiesOnlyTheListedSpellings) {
    const struct {
        const char* path;
        FileType type;
    } cases[] = {
        {"/sdcard/clip.MP4", FileType::Movie},       {"/sdcard/clip.mp4", FileType::Movie},
        {"/sdcard/clip.Mp4", FileType::Null},        {"/sdcard/clip.WEBM", FileType::Null},
        {"/sdcard/clip.webm", FileType::Movie},      {"/sdcard/clip.WebM", FileType::Movie},
        {"/sdcard/clip.m2ts", FileType::Movie},      {"/sdcard/clip.TS", FileType::Movie},
        {"/sdcard/notes.srt", FileType::SubTitle},   {"/sdcard/notes.SRT", FileType::Null},
        {"/sdcard/notes.ssa", FileType::SubTitle},   {"/sdcard/photo.JPG", FileType::Image},
        {"/sdcard/photo.jpeg", FileType::Image},     {"/sdcard/photo.Png", FileType::Null},
        {"/sdcard/photo.gif", FileType::Null},       {"/sdcard/sound.wav", FileType::Null},
        {"/sdcard/.hidden.mp4", FileType::Movie},    {"/sdcard/mp4", FileType::Null},
        {"/sdcard/archive.mp4.zip", FileType::Null}, {"", FileType::Null},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileLogic::ClassifyAtPath(c.path), c.type) << c.path;
        // The three predicates must agree with the classification for each path, so a spelling
        // added to one place alone fails here.
        EXPECT_EQ(FileLogic::IsMovie(c.path), c.type == FileType::Movie) << c.path;
        EXPECT_EQ(FileLogic::IsImage(c.path), c.type == FileType::Image) << c.path;
        EXPECT_EQ(FileLogic::IsSubTitle(c.path), c.type == FileType::SubTitle) << c.path;
    }
    // Takes a file name rather than a whole path. The empty name has no first character to look at
    // and must give false.
    EXPECT_TRUE(FileLogic::IsDotStart(".hidden.mp4"));
    EXPECT_FALSE(FileLogic::IsDotStart("visible.mp4"));
    EXPECT_FALSE(FileLogic::IsDotStart(""));
}

// The unit is chosen from the exact byte count and the quotient is rounded afterwards. 1024 * 1024
// - 1 is still below a megabyte, so it is divided by 1024 to 1023.999 and printed as 1024.0KB.
TEST(FileLogic, ByteSize2StringPicksTheUnitBeforeRounding) {
    // The guard needs a name: an unnamed temporary would restore the old locale at the end of this
    // statement.
    const FileLogicLocale locale("en_US");
    // GB is the largest unit, so 2048 of them stay 2048.0GB, and a negative count stays in bytes.
    // The int64_t at the front of the last product keeps it from overflowing int.
    const struct {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0.0B"},
        {512, "512.0B"},
        {-1, "-1.0B"},
        {1023, "1023.0B"},
        {1024, "1.0KB"},
        {1536, "1.5KB"},
        {1024 * 1024 - 1, "1024.0KB"},
        {1024 * 1024, "1.0MB"},
        {1073741824, "1.0GB"},
        {int64_t{2048} * 1024 * 1024 * 1024, "2048.0GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileLogic::ByteSize2String(c.bytes), c.text) << c.bytes;
    }
}

TEST(FileLogic, ByteSize2StringWritesTheLocaleDecimalSeparator) {
    const FileLogicLocale locale("de_DE");
    EXPECT_EQ(FileLogic::ByteSize2String(1536), "1,5KB");
    EXPECT_EQ(FileLogic::ByteSize2String(512), "512,0B");
}

// The three that count are the folder "visible", clip.mp4 and shot.png. Names with a leading dot
// are left out, and so are the text file and the subtitle, even though subtitles have a type of
// their own.
TEST(FileLogic, CountsVisibleFoldersMoviesAndPictures) {
    const TempFolder folder;
    folder.Write("visible/keep", "");
    folder.Write(".hidden/keep", "");
    folder.Write("clip.mp4", "x");
    folder.Write("shot.png", "x");
    folder.Write(".hidden.mp4", "x");
    folder.Write("notes.txt", "x");
    folder.Write("notes.srt", "x");
    EXPECT_EQ(FileLogic::GetDirectoriesLength(folder.path().string()), 3);
    // The file "keep" inside has no extension and doesn't count; a missing folder below gives 0 as
    // well instead of an error.
    EXPECT_EQ(FileLogic::GetDirectoriesLength(folder.File("visible")), 0);
    EXPECT_EQ(FileLogic::GetDirectoriesLength(folder.File("missing")), 0);
}

TEST(FileLogic, SizesAndDeletesFiles) {
    const TempFolder folder;
    folder.Write("clip.mp4", "12345");
    folder.Write("sub/keep", "");
    EXPECT_EQ(FileLogic::GetFileSize(folder.File("clip.mp4")), 5);
    EXPECT_EQ(FileLogic::GetFileSize(folder.File("missing.mp4")), 0);
    // A folder and a missing file both report 0, so a caller can't tell them from an empty file by
    // size.
    EXPECT_EQ(FileLogic::GetFileSize(folder.File("sub")), 0);

    FileLogic::DeleteFile(folder.File("sub"));  // a folder is no file: kept
    // Deleting what isn't there must return quietly; an exception would end the test before the
    // real deletion.
    FileLogic::DeleteFile(folder.File("missing.mp4"));
    FileLogic::DeleteFile(folder.File("clip.mp4"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("clip.mp4")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("sub/keep")));
    // The parent is only written as text: "/.." is appended and the path is not resolved.
    EXPECT_EQ(FileLogic::GetPath4Up("/sdcard/Movies"), "/sdcard/Movies/..");
}

// A suite of its own, since GoogleTest doesn't allow TEST and TEST_F with different fixtures under
// one suite name.
class FileLogicIconTest : public EngineTest {};

TEST_F(FileLogicIconTest, NamesIconsOfEveryKindButSubtitles) {
    auto* table = Engine::GameObject::Create("Icons")->AddComponent<VadevFramework::SpriteTable>();
    std::vector<VadevFramework::SpriteTable::Item> items;
    const struct {
        FileType type;
        const char* key;
    } cases[] = {{FileType::Null, "NullIcon"},   {FileType::File, "FileIcon"},   {FileType::Directory, "DirectoryIcon"},
                 {FileType::Movie, "MovieIcon"}, {FileType::Image, "ImageIcon"}, {FileType::SubTitle, ""}};
    for (const auto& c : cases) {
        // Items are pushed in the order of the cases, so items[i] below is the sprite made for
        // cases[i].
        items.push_back({c.key, std::make_shared<Engine::Sprite>()});
    }
    table->SetKeyValueSprites(items);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(FileLogic::GetIconName(cases[i].type), cases[i].key);
        const auto sprite = FileLogic::GetIcon(*table, cases[i].type);
        // Shared pointers compare by address, so equality proves that the right entry was fetched.
        // Subtitles must give null although the loop above made an item for them too.
        EXPECT_EQ(sprite, cases[i].type == FileType::SubTitle ? nullptr : items[i].sprite) << cases[i].key;
    }
}

// Reduces entries to their file names, so an order compares with a plain list and a mismatch
// prints readable names.
std::vector<std::string> FileLogicNames(const std::vector<FileLogic::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.path.filename().string());
    }
    return names;
}

// Collation puts apple before Banana and sorts Émile under E; comparing bytes would put Banana
// first, as capitals precede small letters.
TEST(FileLogic, SortsNamesByCollationAndTimesByAge) {
    const FileLogicLocale locale("en_US");
    using std::chrono::seconds;
    const std::chrono::system_clock::time_point t0{};
    // The times give another order than the names: cherry is older than Banana but follows it by
    // name. A sort by the wrong key therefore fails.
    const std::vector<FileLogic::Entry> listing = {
        {"/m/cherry.mp4", t0 + seconds(2)},
        {"/m/Banana.mp4", t0 + seconds(3)},
        {"/m/apple.mp4", t0 + seconds(1)},
        {"/m/Émile.mp4", t0 + seconds(4)},
    };
    using Sort = void (*)(std::vector<FileLogic::Entry>&);
    // The file and folder variants are separate functions that must yield the same order, so each
    // row holds a pointer to both.
    const struct {
        const char* name;
        Sort files;
        Sort folders;
        std::vector<std::string> order;
    } cases[] = {
        {"name",
         &FileLogic::SortAsFileName,
         &FileLogic::SortAsFolderName,
         {"apple.mp4", "Banana.mp4", "cherry.mp4", "Émile.mp4"}},
        {"name reversed",
         &FileLogic::SortAsFileNameReverse,
         &FileLogic::SortAsFolderNameReverse,
         {"Émile.mp4", "cherry.mp4", "Banana.mp4", "apple.mp4"}},
        {"time",
         &FileLogic::SortAsFileCreationTime,
         &FileLogic::SortAsFolderCreationTime,
         {"apple.mp4", "cherry.mp4", "Banana.mp4", "Émile.mp4"}},
        {"time reversed",
         &FileLogic::SortAsFileCreationTimeReverse,
         &FileLogic::SortAsFolderCreationTimeReverse,
         {"Émile.mp4", "Banana.mp4", "cherry.mp4", "apple.mp4"}},
    };
    for (const auto& c : cases) {
        for (const Sort sort : {c.files, c.folders}) {
            // Sorting works in place, so each function gets a fresh copy; otherwise the second
            // would start from a list already in order.
            std::vector<FileLogic::Entry> entries = listing;
            sort(entries);
            EXPECT_EQ(FileLogicNames(entries), c.order) << c.name;
        }
    }
}

TEST(FileLogic, CreationTimeIsTheFileSystemsOrNoneForAMissingFile) {
    const TempFolder folder;
    folder.Write("first.mp4", "x");
    const auto first = FileLogic::CreationTime(folder.File("first.mp4"));
    EXPECT_NE(first, std::chrono::system_clock::time_point{});
    // The default time point, the clock's epoch, is what callers get when there is no time to
    // report.
    EXPECT_EQ(FileLogic::CreationTime(folder.File("missing.mp4")), std::chrono::system_clock::time_point{});
}

// Only the last extension is split off: trip.2019.mkv becomes "trip.2019" and ".mkv". A directory
// gets neither part, and a file of type Null keeps its extension but has no name. For ".hidden"
// the whole name counts as extension, unlike in std::filesystem, where it would be the stem.
TEST(FileData, NamesTheFileWithoutItsLastExtension) {
    using VadevFramework::FileData;
    const struct {
        const char* path;
        FileType type;
        const char* name;
        const char* extension;
    } cases[] = {
        {"/sdcard/Movies/trip.2019.mkv", FileType::Movie, "trip.2019", ".mkv"},
        {"/a/b.c.mp4", FileType::Movie, "b.c", ".mp4"},
        {"/sdcard/Movies", FileType::Directory, "", ""},
        {"/sdcard/odd.name", FileType::Null, "", ".name"},
        {"/sdcard/README", FileType::File, "README", ""},
        {"/sdcard/trailing.", FileType::File, "trailing", ""},
        {"/sdcard/.hidden", FileType::File, "", ".hidden"},
    };
    for (const auto& c : cases) {
        std::string clicked;
        const FileData data(c.path, c.type, [&clicked](const std::string& path) { clicked = path; });
        EXPECT_EQ(data.FileName(), c.name) << c.path;
        EXPECT_EQ(data.ExtensionName(), c.extension) << c.path;
        EXPECT_EQ(data.FullPath(), c.path);
        EXPECT_EQ(data.FileType(), c.type);
        // The constructor takes no size; -1 marks it as not yet known.
        EXPECT_EQ(data.fileSize, -1);
        // The callback receives the path passed in this call, so the caller has to hand over the
        // full path itself.
        data.OnClick(data.FullPath());
        EXPECT_EQ(clicked, c.path);
    }
}

}  // namespace
}  // namespace NimboTest
