#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/ErrorOr.h"

struct zip;

namespace VadevFramework {

// A zip archive opened for reading (the app's package on Android), kept open
// for the life of the object. Entries are found by their full name without
// regard to ASCII letter case ("assets/config/Guide.txt" finds
// "Assets/CONFIG/guide.txt"). Every access takes the archive's one lock, so
// the table worker and the main thread may read at the same time; each read
// opens its own entry stream and reads it whole before the lock is released.
class ZipArchive {
public:
    // An error when the file is not a readable zip archive.
    static Engine::ErrorOr<std::unique_ptr<ZipArchive>> Open(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Contains(const std::string& entryName) const;
    // The entry's bytes; nothing when there is no such entry, an error when
    // the entry could not be read (a damaged archive).
    Engine::ErrorOr<std::optional<std::string>> Read(const std::string& entryName) const;

private:
    explicit ZipArchive(zip* archive) : m_Zip(archive) {}
    long long Locate(const std::string& entryName) const;

    mutable std::mutex m_Lock;
    zip* m_Zip;
};

}  // namespace VadevFramework
