/*
 * Answers questions about local paths and puts folder listings in order. A path's kind comes from
 * the text after its last dot, matched against fixed tables without touching the disk, and that
 * kind also decides which files a folder count includes. Calls that do reach the disk report
 * through error codes and fall back to 0, the count so far, a default time or no action. The
 * public sorts are thin names over two helpers, one by collated name and one by creation time,
 * each with a reverse flag. The collator is kept per thread and is the one state that lasts
 * between calls.
 */
#include "ui/files/FileLogic.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "ui/widgets/SpriteTable.h"

namespace VadevFramework {

namespace {

// Matching is exact, so "jpg" and "JPG" pass but "Jpg" does not.
constexpr std::array<std::string_view, 8> kPictureExtensions = {"jpg", "JPG", "jpeg", "JPEG",
                                                                "bmp", "BMP", "PNG",  "png"};
// The array size is written by hand and must equal the number of spellings: a larger one would
// leave empty entries, and an empty entry matches a path that ends in a dot.
constexpr std::array<std::string_view, 34> kMovieExtensions = {
    "3gp", "3GP", "mp4",  "MP4",  "mkv", "MKV", "WebM", "webm", "avi", "AVI", "wmv", "WMV",
    "flv", "FLV", "rmvb", "RMVB", "mov", "MOV", "mpeg", "MPEG", "m4v", "M4V", "mpg", "MPG",
    "mts", "MTS", "rm",   "RM",   "vob", "VOB", "m2ts", "M2TS", "TS",  "ts"};
constexpr std::array<std::string_view, 3> kSubtitleExtensions = {"srt", "ass", "ssa"};

// Whether the path ends in a dot and one of the spellings: the patterns
// "^.*\.(a|b|...)$" over the whole path.
template <size_t N>
bool FileLogicHasExtension(std::string_view path, const std::array<std::string_view, N>& spellings) {
    // The search covers the whole path: "/a.b/c" yields "b/c", which equals no spelling, so a dot
    // in a folder's name cannot produce a match.
    const size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view extension = path.substr(dot + 1);
    return std::find(spellings.begin(), spellings.end(), extension) != spellings.end();
}

// The current locale's collation; a collator that cannot be made (no data
// for the locale) falls back to code units, so a listing still sorts.
bool FileLogicNameLess(const std::filesystem::path& a, const std::filesystem::path& b) {
    UErrorCode status = U_ZERO_ERROR;
    // Kept between calls because one sort compares many times; being per thread, the collator
    // needs no lock.
    thread_local std::unique_ptr<icu::Collator> collator;
    thread_local std::string collatorLocale;
    const icu::Locale locale = icu::Locale::getDefault();
    // A changed default locale rebuilds the collator. After a failed build the pointer is null, so
    // the next comparison tries again.
    if (!collator || collatorLocale != locale.getName()) {
        collator.reset(icu::Collator::createInstance(locale, status));
        collatorLocale = locale.getName();
        if (U_FAILURE(status)) {
            collator.reset();
        }
    }
    const std::string left = a.filename().string();
    const std::string right = b.filename().string();
    if (!collator) {
        return left < right;
    }
    // Creating the collator can leave a warning in status, so the comparison starts from a fresh
    // one.
    status = U_ZERO_ERROR;
    return collator->compareUTF8(left, right, status) == UCOL_LESS;
}

// Reversing swaps the operands because negating the result would make equal names less than each
// other, which std::sort does not allow. Entries with equal names end up in no guaranteed order.
void FileLogicSortByName(std::vector<FileLogic::Entry>& entries, bool reverse) {
    std::sort(entries.begin(), entries.end(), [reverse](const FileLogic::Entry& a, const FileLogic::Entry& b) {
        return reverse ? FileLogicNameLess(b.path, a.path) : FileLogicNameLess(a.path, b.path);
    });
}

void FileLogicSortByTime(std::vector<FileLogic::Entry>& entries, bool reverse) {
    std::sort(entries.begin(), entries.end(), [reverse](const FileLogic::Entry& a, const FileLogic::Entry& b) {
        return reverse ? b.creationTime < a.creationTime : a.creationTime < b.creationTime;
    });
}

std::string FileLogicDecimalSeparator() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
    if (U_FAILURE(status)) {
        return ".";
    }
    // toUTF8String appends, so the string starts empty; some locales' separators take more than
    // one byte in UTF-8.
    std::string separator;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    return separator;
}

}  // namespace

// front() on an empty string is undefined, so emptiness is tested first.
bool FileLogic::IsDotStart(const std::string& name) { return !name.empty() && name.front() == '.'; }

FileType FileLogic::ClassifyAtPath(const std::string& path) {
    // The three tables share no spelling, so the order of tests does not affect the result now; a
    // spelling added to two tables would take the kind tested first.
    if (IsImage(path)) {
        return FileType::Image;
    }
    if (IsMovie(path)) {
        return FileType::Movie;
    }
    if (IsSubTitle(path)) {
        return FileType::SubTitle;
    }
    return FileType::Null;
}

bool FileLogic::IsMovie(const std::string& path) { return FileLogicHasExtension(path, kMovieExtensions); }
bool FileLogic::IsImage(const std::string& path) { return FileLogicHasExtension(path, kPictureExtensions); }
bool FileLogic::IsSubTitle(const std::string& path) { return FileLogicHasExtension(path, kSubtitleExtensions); }

// Counts direct children only. A folder holding "a/", "b.mp4", ".c.jpg" and "d.srt" gives 2: the
// dot name is skipped and subtitles do not count.
int FileLogic::GetDirectoriesLength(const std::string& fullPath) {
    std::error_code error;
    std::filesystem::directory_iterator it(fullPath, error);
    int count = 0;
    // A folder that cannot be opened sets error before the first test and gives 0; a failure while
    // stepping ends the loop and returns the count so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsDotStart(name)) {
            continue;
        }
        // A separate error code lets an entry whose kind cannot be read be passed over without
        // ending the loop.
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            ++count;
        } else if (it->is_regular_file(kindError)) {
            const FileType type = ClassifyAtPath(it->path().string());
            count += type == FileType::Movie || type == FileType::Image ? 1 : 0;
        }
    }
    return count;
}

void FileLogic::DeleteFile(const std::string& fileName) {
    std::error_code error;
    // Folders and missing paths are left alone, and a failed removal is not reported. The test
    // follows a symbolic link, while remove takes away the link itself.
    if (std::filesystem::is_regular_file(fileName, error)) {
        std::filesystem::remove(fileName, error);
    }
}

std::string FileLogic::GetPath4Up(const std::string& path) { return path + "/.."; }

std::string FileLogic::GetIconName(FileType type) {
    switch (type) {
        case FileType::Null: return "NullIcon";
        case FileType::File: return "FileIcon";
        case FileType::Directory: return "DirectoryIcon";
        case FileType::Movie: return "MovieIcon";
        case FileType::Image: return "ImageIcon";
        // SubTitle falls through to the empty key, which GetIcon turns into a null sprite without
        // asking the table.
        case FileType::SubTitle: break;
    }
    return {};
}

std::shared_ptr<Engine::Sprite> FileLogic::GetIcon(const VadevFramework::SpriteTable& table, FileType type) {
    const std::string key = GetIconName(type);
    return key.empty() ? nullptr : table.Get(key);
}

int64_t FileLogic::GetFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return 0;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    // On failure file_size returns the largest uintmax_t, which the cast would turn into -1, so
    // error is checked first.
    return error ? 0 : static_cast<int64_t>(size);
}

// 1536 bytes become 1536 / 1024 = 1.5, printed as "1.5KB" where the separator is a point. The
// factor is exactly 1/1024, a power of two, so only the cast to float can round before printing.
std::string FileLogic::ByteSize2String(int64_t byteSize) {
    const std::string separator = FileLogicDecimalSeparator();
    if (byteSize < 1024) {
        return std::to_string(byteSize) + separator + "0B";
    }
    // Single precision, as the sizes have always been shown; each unit is
    // tested before rounding.
    float x = static_cast<float>(byteSize) * 0.0009765625f;
    const char* unit = "KB";
    // 1048575 bytes are just under 1024 KB and print as "1024.0KB", while 1048576 print as
    // "1.0MB". GB is the last unit, so 1024 GB stay "1024.0GB".
    if (x >= 1024.0f) {
        x *= 0.0009765625f;
        unit = "MB";
        if (x >= 1024.0f) {
            x *= 0.0009765625f;
            unit = "GB";
        }
    }
    char number[64];
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(x));
    std::string text = number;
    text.replace(text.find('.'), 1, separator);
    return text + unit;
}

std::chrono::system_clock::time_point FileLogic::CreationTime(const std::filesystem::path& path) {
    struct statx info = {};
    // A link is dated by itself, not by its target. A failed call returns the clock's epoch, which
    // sorts ahead of later dates when oldest come first.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_CTIME, &info) != 0) {
        return {};
    }
    // stx_mask tells which of the requested fields were really filled in, so it is checked before
    // the birth time is used.
    const struct statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime : info.stx_ctime;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
}

// File and folder sorts share the same helpers, so a change to a helper alters both.
void FileLogic::SortAsFileName(std::vector<Entry>& files) { FileLogicSortByName(files, false); }
void FileLogic::SortAsFileNameReverse(std::vector<Entry>& files) { FileLogicSortByName(files, true); }
void FileLogic::SortAsFileCreationTime(std::vector<Entry>& files) { FileLogicSortByTime(files, false); }
void FileLogic::SortAsFileCreationTimeReverse(std::vector<Entry>& files) { FileLogicSortByTime(files, true); }
void FileLogic::SortAsFolderName(std::vector<Entry>& folders) { FileLogicSortByName(folders, false); }
void FileLogic::SortAsFolderNameReverse(std::vector<Entry>& folders) { FileLogicSortByName(folders, true); }
void FileLogic::SortAsFolderCreationTime(std::vector<Entry>& folders) { FileLogicSortByTime(folders, false); }
void FileLogic::SortAsFolderCreationTimeReverse(std::vector<Entry>& folders) { FileLogicSortByTime(folders, true); }

}  // namespace VadevFramework
