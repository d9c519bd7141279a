#pragma once

#include <string>

namespace Platform {

// The phone's media catalogue over the files of the storage root (the data
// folder cut before "/Android"; the folder "Android" itself is left out):
// videos and pictures found by extension in every folder below it, the
// camera folder's being those under "DCIM". Each item's content address is
// "file://" and its absolute path; its day is that of its modification time
// in UTC ("yyyy-MM-dd"), and items and days come newest first. Videos carry
// their duration in milliseconds (read with FFmpeg; "0" when the file does
// not open) and size in bytes, pictures their size, width and height.
// Every answer is the JSON text the Java class returns. Stateless; any thread.
class MediaCatalogueFiles {
public:
    MediaCatalogueFiles() = delete;

    static std::string StorageRoot();
    static std::string AllVideos();
    static std::string PhotoDates(bool cameraOnly);
    static std::string PhotosAtDate(const std::string& date, bool cameraOnly);
    // The path of a content address this catalogue gave; empty for any other text.
    static std::string PathOf(const std::string& uri);
};

}  // namespace Platform
