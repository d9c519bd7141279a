/*
 * Checks the folder reader on real files: the fixture writes one-byte files into a temporary
 * folder, reads a folder in name order and compares the file names that come back. A listing
 * carries two lists, `entries` with the files and folders found and `shown` with those meant for
 * display, and the expectations turn on how the two differ. The plain tests at the end need no
 * disk: they cover path resolving and the step that renumbers entries and derives the shown list.
 */
#include "media/filemanager/FolderReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace NimboTest {
namespace {

namespace fs = std::filesystem;
using VadevFramework::FileType;
using VadevFramework::SortType;

class FolderReadingTest : public ::testing::Test {
protected:
    // Parent folders are made first, because an ofstream does not create them and would write
    // nothing for a path such as "Camera/a.jpg".
    void Touch(const std::string& relative) {
        const fs::path file = m_Root.path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    // With the default argument the root is joined with an empty name, which std::filesystem turns
    // into a path with a trailing separator.
    Nimbo::FolderListing Read(const std::string& relative = "") {
        return Nimbo::ReadFolder((m_Root.path() / relative).string(), SortType::NameOrder, {});
    }
    static std::vector<std::string> Names(const std::vector<Nimbo::FileDataRef>& entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(fs::path(entry->fullPath).filename().string());
        return names;
    }

    TempFolder m_Root;
};

TEST_F(FolderReadingTest, ListsVisibleFoldersFirstThenMediaAndCountsEveryFileInTheIndex) {
    Touch(".thumbnails/t.jpg");
    Touch("Camera/a.jpg");
    Touch("Album/b.mp4");
    Touch("notes.txt");
    Touch("b.mp4");
    Touch(".hidden.mp4");
    Touch("a.jpg");
    const Nimbo::FolderListing listing = Read();
    ASSERT_TRUE(listing.listed);
    // Folders come before files, each part by name; '.' sorts before letters, so .hidden.mp4 leads
    // the files. The dot folder .thumbnails is left out, while the dot file stays.
    EXPECT_EQ(Names(listing.entries),
              (std::vector<std::string>{"Album", "Camera", ".hidden.mp4", "a.jpg", "b.mp4", "notes.txt"}));
    EXPECT_EQ(Names(listing.shown), (std::vector<std::string>{"Album", "Camera", ".hidden.mp4", "a.jpg", "b.mp4"}));
    // The index is the position in `entries`, not in `shown`: notes.txt holds 5 although the shown
    // list lacks it.
    for (std::size_t i = 0; i < listing.entries.size(); ++i) EXPECT_EQ(listing.entries[i]->index, static_cast<int>(i));
    const auto& hidden = *listing.entries[2];
    EXPECT_EQ(hidden.fileType, FileType::Movie);
    ASSERT_TRUE(hidden.video);
    EXPECT_EQ(hidden.video->path, hidden.fullPath);
    ASSERT_TRUE(listing.entries[3]->photo);
    EXPECT_EQ(listing.entries[3]->photo->filePath, listing.entries[3]->fullPath);
    EXPECT_EQ(listing.entries[0]->fileType, FileType::Directory);
    EXPECT_EQ(listing.entries[0]->icon, "DirectoryIcon");
    EXPECT_EQ(listing.entries[0]->fileSize, 1);
}

TEST_F(FolderReadingTest, AFolderOfTextFilesShowsNothingButKeepsItsFiles) {
    Touch("Docs/a.txt");
    Touch("Docs/b.txt");
    const Nimbo::FolderListing listing = Read("Docs");
    EXPECT_TRUE(listing.listed);
    EXPECT_TRUE(listing.shown.empty());
    EXPECT_EQ(listing.entries.size(), 2u);
}

TEST_F(FolderReadingTest, AFolderThatCannotBeListedIsReportedEmpty) {
    // `listed` tells a failed read from an empty folder, since neither has entries.
    const Nimbo::FolderListing listing = Read("missing");
    EXPECT_FALSE(listing.listed);
    EXPECT_TRUE(listing.entries.empty());
}

TEST(FolderFullPath, ResolvesUpStepsAndTrailingSeparators) {
    // In the second case the two up steps remove Camera and then DCIM. The last case keeps its
    // only separator, which is the root itself and not a trailing one.
    const std::pair<const char*, const char*> cases[] = {
        {"/storage/emulated/0/DCIM/..", "/storage/emulated/0"},
        {"/storage/emulated/0/DCIM/Camera/../..", "/storage/emulated/0"},
        {"/storage/emulated/0/DCIM/", "/storage/emulated/0/DCIM"},
        {"/storage/emulated/0/./DCIM", "/storage/emulated/0/DCIM"},
        {"/", "/"},
    };
    for (auto [path, full] : cases) EXPECT_EQ(Nimbo::FolderFullPath(path), full) << path;
}

TEST(RenumberAndFilterShown, KeepsTheOrderAndDropsOtherFiles) {
    std::vector<Nimbo::FileDataRef> entries;
    for (auto [name, type] : {std::pair{"/r/Album", FileType::Directory},
                              {"/r/a.txt", FileType::Null},
                              {"/r/b.mp4", FileType::Movie},
                              {"/r/c.jpg", FileType::Image}}) {
        entries.push_back(std::make_shared<VadevFramework::FileData>(name, type, nullptr));
        // 7 is wrong for every position here, so the last loop passes only if each entry is
        // renumbered, including a.txt, which gets 1 though it is not shown.
        entries.back()->index = 7;
    }
    const auto shown = Nimbo::RenumberAndFilterShown(entries);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->fullPath, "/r/Album");
    EXPECT_EQ(shown[1]->fullPath, "/r/b.mp4");
    EXPECT_EQ(shown[2]->fullPath, "/r/c.jpg");
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->index, static_cast<int>(i));
}

}  // namespace
}  // namespace NimboTest
