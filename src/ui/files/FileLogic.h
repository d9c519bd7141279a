#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ui/files/FileType.h"

namespace Engine {
class Sprite;
}

namespace VadevFramework {

class SpriteTable;

// Static helpers of local files, for the file lists and whoever shows a
// local file: the kind of a path by its extension (only the spellings
// listed, case counts), a folder's visible entries, sizes as text, icon
// keys and the orders of a folder listing. Stateless; any thread. The names
// order by the current locale's collation and sizes are written with its
// decimal separator (ICU's default locale).
class FileLogic {
public:
    FileLogic() = delete;

    // A folder listing's entry as the orders see it: its path and its
    // creation time (FileLogic::CreationTime).
    struct Entry {
        std::filesystem::path path;
        std::chrono::system_clock::time_point creationTime;
    };

    static bool IsDotStart(const std::string& name);
    // Image, Movie or SubTitle by the path's extension (in that order of
    // tests), else Null; never File or Directory.
    static FileType ClassifyAtPath(const std::string& path);
    static bool IsMovie(const std::string& path);
    static bool IsImage(const std::string& path);
    static bool IsSubTitle(const std::string& path);
    // The folder's subfolders and its movie and picture files whose names do
    // not begin with "."; 0 when the folder does not exist.
    static int GetDirectoriesLength(const std::string& fullPath);
    static void DeleteFile(const std::string& fileName);
    // The path followed by "/..", not normalised.
    static std::string GetPath4Up(const std::string& path);
    // "NullIcon", "FileIcon", "DirectoryIcon", "MovieIcon", "ImageIcon"; empty for SubTitle.
    static std::string GetIconName(FileType type);
    static std::shared_ptr<Engine::Sprite> GetIcon(const VadevFramework::SpriteTable& table, FileType type);
    // The file's length; 0 when it does not exist or cannot be read.
    static int64_t GetFileSize(const std::string& path);
    // A byte count as "512.0B", "1.5KB", "2.0MB", "3.1GB": one decimal and
    // the largest unit (up to GB) the size reaches 1024 of the one below,
    // tested before rounding; the locale's decimal separator.
    static std::string ByteSize2String(int64_t byteSize);

    // The time the orders use for an entry: the file system's birth time where
    // it records one, else the last change of the entry's status.
    static std::chrono::system_clock::time_point CreationTime(const std::filesystem::path& path);

    // In place; names (the last component, extension included) by the
    // current locale's collation, times oldest first; the reverses swap the
    // operands.
    static void SortAsFileName(std::vector<Entry>& files);
    static void SortAsFileNameReverse(std::vector<Entry>& files);
    static void SortAsFileCreationTime(std::vector<Entry>& files);
    static void SortAsFileCreationTimeReverse(std::vector<Entry>& files);
    static void SortAsFolderName(std::vector<Entry>& folders);
    static void SortAsFolderNameReverse(std::vector<Entry>& folders);
    static void SortAsFolderCreationTime(std::vector<Entry>& folders);
    static void SortAsFolderCreationTimeReverse(std::vector<Entry>& folders);
};

}  // namespace VadevFramework
