/*
 * Answers media catalogue queries by walking the storage folders at each call, with no index kept
 * between calls. Scan collects the matching files newest first, and the public queries turn them
 * into JSON text. Days are UTC days of the modification time in both PhotoDates and PhotosAtDate,
 * so a date from the first can be passed to the second. PathOf turns a listed address back into a
 * path.
 */
#include "platform/android/MediaCatalogueFiles.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "platform/android/VideoFileDecoder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Put before the path in the lists and taken off again by PathOf, so both must use the same text.
constexpr const char* kContentPrefix = "file://";
constexpr const char* kVideoExtensions[] = {".mp4", ".mkv", ".mov", ".avi", ".webm", ".3gp"};
constexpr const char* kPictureExtensions[] = {".jpg", ".jpeg", ".png", ".bmp"};

struct CatalogueItem {
    fs::path path;
    std::int64_t seconds = 0;  // modification time since 1970
    std::uintmax_t size = 0;
};

template <std::size_t N>
bool HasExtension(const fs::path& path, const char* const (&extensions)[N]) {
    // Lower-casing lets "CLIP.MP4" match ".mp4"; the extension includes its dot, as the tables do.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(std::begin(extensions), std::end(extensions), extension) != std::end(extensions);
}

// A file that cannot be examined gets 0 and so counts as modified on 1970-01-01.
std::int64_t ModifiedSeconds(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return static_cast<std::int64_t>(status.st_mtime);
}

// Uses UTC, not the phone's zone: second 86399 is still 1970-01-01 and 86400 is 1970-01-02. A
// photo taken at 01:00 in a zone eight hours ahead falls on the day before.
std::string DayOf(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm day{};
    gmtime_r(&time, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The media files of one kind under the root (or its "DCIM" folder), newest first, then by path.
template <std::size_t N>
std::vector<CatalogueItem> Scan(const char* const (&extensions)[N], bool cameraOnly) {
    const fs::path root = MediaCatalogueFiles::StorageRoot();
    const fs::path start = cameraOnly ? root / "DCIM" : root;
    std::vector<CatalogueItem> items;
    std::error_code error;
    // A start folder that does not exist sets `error`, so the loop is skipped and the list is
    // empty. An error while walking ends the walk but keeps the items found so far.
    fs::recursive_directory_iterator walk(start, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && walk != end; walk.increment(error)) {
        // Leaves out the "Android" folder directly under the root; one deeper down is still
        // searched. The `continue` runs the increment, which then steps over the folder instead of
        // into it.
        if (walk.depth() == 0 && walk->is_directory() && walk->path().filename() == "Android" && !cameraOnly) {
            walk.disable_recursion_pending();
            continue;
        }
        // Separate from `error`, so that trouble with one file does not end the walk.
        std::error_code fileError;
        if (!walk->is_regular_file(fileError) || !HasExtension(walk->path(), extensions)) continue;
        items.push_back({walk->path(), ModifiedSeconds(walk->path()), walk->file_size(fileError)});
    }
    // The path decides between files of the same second, which keeps the order the same from call
    // to call, as std::sort does not preserve the order of equals.
    std::sort(items.begin(), items.end(), [](const CatalogueItem& a, const CatalogueItem& b) {
        return a.seconds != b.seconds ? a.seconds > b.seconds : a.path < b.path;
    });
    return items;
}

// Opens the video to learn its length, so AllVideos does this once per file; one that cannot be
// opened reports "0".
std::string DurationMs(const fs::path& path) {
    std::string reason;
    auto decoder = VideoFileDecoder::Open(path.string(), reason);
    return std::to_string(decoder ? decoder->durationMs : 0);
}

// The picture's width and height as the decoder reads them; blank when it cannot.
std::pair<std::string, std::string> PictureSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Decodes the whole picture just to learn its size, which makes this the costly part of
    // PhotosAtDate.
    auto picture = Engine::TextureFromFileBytes(bytes);
    if (!picture.ok()) return {"", ""};
    return {std::to_string(picture.value()->width()), std::to_string(picture.value()->height())};
}

}  // namespace

// Cuts at the first "/Android": "/storage/emulated/0/Android/data/app/files" gives
// "/storage/emulated/0". Without that part find returns npos and the whole data path is the root.
std::string MediaCatalogueFiles::StorageRoot() {
    const std::string& data = Engine::Application::persistentDataPath();
    return data.substr(0, data.find("/Android"));
}

std::string MediaCatalogueFiles::AllVideos() {
    // Starts as an array so that no matches give "[]"; a default JSON value would give "null".
    nlohmann::ordered_json videos = nlohmann::ordered_json::array();
    for (const CatalogueItem& item : Scan(kVideoExtensions, false))
        videos.push_back({{"uri", kContentPrefix + item.path.string()},
                          {"name", item.path.filename().string()},
                          {"duration", DurationMs(item.path)},
                          {"size", std::to_string(item.size)},
                          {"path", item.path.string()},
                          {"time", std::to_string(item.seconds)}});
    return videos.dump();
}

std::string MediaCatalogueFiles::PhotoDates(bool cameraOnly) {
    nlohmann::ordered_json dates = nlohmann::ordered_json::array();
    for (const CatalogueItem& item : Scan(kPictureExtensions, cameraOnly)) {
        const std::string day = DayOf(item.seconds);
        // Relies on Scan's order: photos of one day stand together, so comparing with the last
        // date is enough to list each day once.
        if (dates.empty() || dates.back() != day) dates.push_back(day);
    }
    return dates.dump();
}

std::string MediaCatalogueFiles::PhotosAtDate(const std::string& date, bool cameraOnly) {
    nlohmann::ordered_json photos = nlohmann::ordered_json::array();
    for (const CatalogueItem& item : Scan(kPictureExtensions, cameraOnly)) {
        // Compared as text, so the date must have the form 2024-01-05. Testing it first spares
        // decoding the pictures of other days.
        if (DayOf(item.seconds) != date) continue;
        auto [width, height] = PictureSize(item.path);
        photos.push_back({{"time", std::to_string(item.seconds)},
                          {"uri", kContentPrefix + item.path.string()},
                          {"filePath", item.path.string()},
                          {"fileName", item.path.filename().string()},
                          {"size", std::to_string(item.size)},
                          {"width", width},
                          {"height", height}});
    }
    return photos.dump();
}

std::string MediaCatalogueFiles::PathOf(const std::string& uri) {
    const std::string prefix = kContentPrefix;
    return uri.starts_with(prefix) ? uri.substr(prefix.size()) : std::string();
}

}  // namespace Platform
