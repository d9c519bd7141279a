/*
 * Reads one folder from disk into two lists that share the same records: one with every kept
 * entry, one with just the kinds the list displays. ReadFolder splits the directory's items into
 * folders and files, sorts each group, then builds the records with running indexes through
 * FolderEntry and FileEntry. An exception while building one subfolder's record drops only that
 * subfolder, while one from the listing or from a file empties both lists. RenumberAndFilterShown
 * restores the same index rule after an entry has been removed.
 */
#include "media/filemanager/FolderReading.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "framework/util/UniError.h"
#include "ui/files/FileLogic.h"

namespace Nimbo {
namespace {

namespace fs = std::filesystem;
using VadevFramework::FileLogic;
using VadevFramework::FileType;
using VadevFramework::SortType;

void SortFolders(std::vector<FileLogic::Entry>& folders, SortType order) {
    switch (order) {
        case SortType::NameOrder: FileLogic::SortAsFolderName(folders); break;
        case SortType::NameReverseOrder: FileLogic::SortAsFolderNameReverse(folders); break;
        case SortType::TimeOrder: FileLogic::SortAsFolderCreationTime(folders); break;
        case SortType::TimeReverseOrder: FileLogic::SortAsFolderCreationTimeReverse(folders); break;
    }
}

void SortFiles(std::vector<FileLogic::Entry>& files, SortType order) {
    switch (order) {
        case SortType::NameOrder: FileLogic::SortAsFileName(files); break;
        case SortType::NameReverseOrder: FileLogic::SortAsFileNameReverse(files); break;
        case SortType::TimeOrder: FileLogic::SortAsFileCreationTime(files); break;
        case SortType::TimeReverseOrder: FileLogic::SortAsFileCreationTimeReverse(files); break;
    }
}

bool IsShownKind(FileType type) {
    return type == FileType::Directory || type == FileType::Movie || type == FileType::Image;
}

FileDataRef FolderEntry(const fs::path& folder, int index, const FolderHandlers& handlers) {
    auto entry = std::make_shared<VadevFramework::FileData>(folder.string(), FileType::Directory, handlers.openFolder);
    entry->fileSize = FileLogic::GetDirectoriesLength(folder.string());
    entry->icon = "DirectoryIcon";
    entry->index = index;
    return entry;
}

FileDataRef FileEntry(const fs::path& file, int index, const FolderHandlers& handlers) {
    const std::string path = file.string();
    const FileType type = FileLogic::ClassifyAtPath(path);
    auto entry = std::make_shared<VadevFramework::FileData>(path, type, handlers.openFile);
    entry->fileSize = FileLogic::GetFileSize(path);
    entry->icon = FileLogic::GetIconName(type);
    // Only files get a delete handler; FolderEntry sets none.
    entry->DeleteEvent = handlers.deleteFile;
    entry->index = index;
    if (type == FileType::Movie) {
        entry->video = std::make_shared<VadevFramework::Video>();
        entry->video->path = path;
    } else if (type == FileType::Image) {
        entry->photo = std::make_shared<VadevFramework::Photo>();
        entry->photo->filePath = path;
    }
    return entry;
}

}  // namespace

std::string FolderFullPath(const std::string& path) {
    // Works on the text alone, without reading the disk or following links. "/root/DCIM/.."
    // becomes "/root/", and the loop then drops the final slash; a lone "/" is kept.
    std::string full = fs::path(path).lexically_normal().string();
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return full;
}

FolderListing ReadFolder(const std::string& path, SortType order, const FolderHandlers& handlers) {
    FolderListing listing;
    listing.fullPath = FolderFullPath(path);
    try {
        std::vector<FileLogic::Entry> folders;
        std::vector<FileLogic::Entry> files;
        for (const fs::directory_entry& item : fs::directory_iterator(listing.fullPath)) {
            FileLogic::Entry entry{item.path(), FileLogic::CreationTime(item.path())};
            std::error_code error;
            // With an error code the check returns false instead of throwing, so an item whose
            // type cannot be read goes with the files and the loop continues.
            if (item.is_directory(error))
                folders.push_back(std::move(entry));
            else
                files.push_back(std::move(entry));
        }
        SortFolders(folders, order);
        SortFiles(files, order);
        int n = 0;
        for (const FileLogic::Entry& folder : folders) {
            if (FileLogic::IsDotStart(folder.path.filename().string())) continue;
            try {
                FileDataRef entry = FolderEntry(folder.path, n, handlers);
                listing.entries.push_back(entry);
                listing.shown.push_back(entry);
                // Raised only once the record is in both lists, so a failed subfolder leaves no
                // gap: if the second of three fails, the others get 0 and 1.
                ++n;
            } catch (const std::exception& error) {
                VadevFramework::UniError::Log("FileManager", folder.path.string(), error.what());
            }
        }
        for (const FileLogic::Entry& file : files) {
            FileDataRef entry = FileEntry(file.path, n++, handlers);
            listing.entries.push_back(entry);
            // Other files still use up an index, so it can differ from the place in shown: after
            // three folders and a text file, a picture has index 4 but position 3 in shown.
            if (IsShownKind(entry->fileType)) listing.shown.push_back(entry);
        }
        listing.listed = true;
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("FileManager", listing.fullPath, error.what());
        // Partial results are dropped and listed stays false, which tells a failed reading from an
        // empty folder.
        listing.entries.clear();
        listing.shown.clear();
    }
    return listing;
}

std::vector<FileDataRef> RenumberAndFilterShown(std::vector<FileDataRef>& entries) {
    std::vector<FileDataRef> shown;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The records are shared, so their other holders see the new index too: with index 1
        // removed from four entries, the old 2 and 3 become 1 and 2.
        entries[i]->index = static_cast<std::int32_t>(i);
        if (IsShownKind(entries[i]->fileType)) shown.push_back(entries[i]);
    }
    return shown;
}

}  // namespace Nimbo
