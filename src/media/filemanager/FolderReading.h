#pragma once

#include <string>
#include <vector>

#include "media/files/IFileManagerModel.h"
#include "ui/files/FileData.h"
#include "ui/files/FileType.h"

namespace Nimbo {

// The entries of one folder as the file manager lists them.
struct FolderListing {
    // Every entry in FileDataList order: the visible subfolders, then every
    // file, hidden names included; each entry's index is its position here.
    std::vector<FileDataRef> entries;
    // What the list shows: the folders, videos and pictures of entries.
    std::vector<FileDataRef> shown;
    // The folder's full path (FolderFullPath).
    std::string fullPath;
    // False when the folder could not be listed.
    bool listed = false;
};

// What a reading hands each entry: folders' taps, files' taps, files' delete requests.
struct FolderHandlers {
    VadevFramework::FileData::ClickCallback openFolder;
    VadevFramework::FileData::ClickCallback openFile;
    VadevFramework::FileData::DeleteCallback deleteFile;
};

// The path with every "." and ".." resolved and no trailing separator, so
// "/root/DCIM/.." compares equal to "/root".
std::string FolderFullPath(const std::string& path);

// Reads a folder: its subfolders whose names do not begin with "." (a
// subfolder that cannot be counted is left out), then its files, each
// group in the sort order. Videos get a Video record and pictures a Photo
// record with the full path. Any thread.
FolderListing ReadFolder(const std::string& path, VadevFramework::SortType order, const FolderHandlers& handlers);

// After a deletion: the entries renumbered by their positions, and the
// folders, videos and pictures among them in that order.
std::vector<FileDataRef> RenumberAndFilterShown(std::vector<FileDataRef>& entries);

}  // namespace Nimbo
