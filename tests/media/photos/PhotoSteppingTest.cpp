#include "media/photos/PhotoStepping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NimboTest {
namespace {

using Nimbo::FileDataRef;
using Nimbo::PhotoStepping;
using VadevFramework::FileData;
using VadevFramework::FileType;

FileDataRef ListEntry(const std::string& path, FileType type) {
    auto entry = std::make_shared<FileData>(path, type, nullptr);
    if (type == FileType::Image) {
        entry->photo = std::make_shared<VadevFramework::Photo>();
        entry->photo->filePath = path;
    }
    if (type == FileType::Movie) entry->video = std::make_shared<VadevFramework::Video>();
    return entry;
}

// A file manager listing: folders first, then videos and pictures mixed.
std::vector<FileDataRef> FolderListing() {
    return {ListEntry("/d/Camera", FileType::Directory), ListEntry("/d/a.jpg", FileType::Image),
            ListEntry("/d/b.mp4", FileType::Movie),      ListEntry("/d/c.txt", FileType::Null),
            ListEntry("/d/d.png", FileType::Image),      nullptr,
            ListEntry("/d/e.jpg", FileType::Image)};
}

TEST(PhotoStepping, StepsPassOverFoldersVideosAndOtherFilesAndStayPutAtTheEnds) {
    const std::vector<FileDataRef> list = FolderListing();
    struct Case {
        int index, before, next;
        bool hasBefore, hasNext;
    };
    const Case cases[] = {
        {1, 1, 4, false, true},  // the first picture: nothing before
        {4, 1, 6, true, true},   // over the video and the text file, and over the empty entry
        {6, 4, 6, true, false},  // the last picture: nothing after
        {0, 0, 1, false, true},  // a folder's place steps to the pictures around it
        {-1, -1, -1, false, false}, {7, 7, 7, false, false},  // outside the list: nothing found
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhotoStepping::Before(list, c.index), c.before) << c.index;
        EXPECT_EQ(PhotoStepping::Next(list, c.index), c.next) << c.index;
        EXPECT_EQ(PhotoStepping::HasBefore(list, c.index), c.hasBefore) << c.index;
        EXPECT_EQ(PhotoStepping::HasNext(list, c.index), c.hasNext) << c.index;
    }
    EXPECT_EQ(PhotoStepping::Next({}, 0), 0);
}

TEST(PhotoStepping, PreloadsTheNextTwoEntriesWithAPhotoRecordOnly) {
    const std::vector<FileDataRef> list = FolderListing();
    EXPECT_EQ(PhotoStepping::PreloadPaths(list, 0), std::vector<std::string>{"/d/a.jpg"});  // b.mp4 has a video record
    EXPECT_EQ(PhotoStepping::PreloadPaths(list, 2), (std::vector<std::string>{"/d/d.png"}));  // c.txt has none
    EXPECT_EQ(PhotoStepping::PreloadPaths(list, 4), (std::vector<std::string>{"/d/e.jpg"}));  // past the null entry
    EXPECT_TRUE(PhotoStepping::PreloadPaths(list, 6).empty());
    EXPECT_TRUE(PhotoStepping::PreloadPaths(list, -5).empty());
}

}  // namespace
}  // namespace NimboTest
