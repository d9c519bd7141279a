/*
 * Wraps a libzip handle: Open creates it, the object owns it, and the destructor releases it.
 * Contains and Read look an entry up by name while holding the lock, since the handle's position
 * and error state are shared between threads.
 */
#include "framework/files/ZipArchive.h"

#include <zip.h>

#include <algorithm>

namespace VadevFramework {
namespace {

// Entries are read in pieces of this size; the entry's recorded size only
// decides how much is reserved up front, never how much is read.
constexpr zip_uint64_t kChunk = 64 * 1024;
// Caps the up-front reservation, so an entry recorded as 1 GB reserves only 64 MB and grows
// further only as bytes really arrive.
constexpr zip_uint64_t kMaximumReserve = 64 * 1024 * 1024;

}  // namespace

Engine::ErrorOr<std::unique_ptr<ZipArchive>> ZipArchive::Open(const std::string& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The message belongs to reason, so the error must be built before zip_error_fini frees
        // it.
        Engine::Error error{zip_error_strerror(&reason)};
        zip_error_fini(&reason);
        return error;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

// Closes the archive without writing anything back, as fits a read-only handle.
ZipArchive::~ZipArchive() { zip_discard(m_Zip); }

// Takes no lock itself: callers must already hold m_Lock, which is not recursive. The result is
// negative when no entry matches.
long long ZipArchive::Locate(const std::string& entryName) const {
    return zip_name_locate(m_Zip, entryName.c_str(), ZIP_FL_NOCASE);
}

bool ZipArchive::Contains(const std::string& entryName) const {
    std::lock_guard guard(m_Lock);
    return Locate(entryName) >= 0;
}

Engine::ErrorOr<std::optional<std::string>> ZipArchive::Read(const std::string& entryName) const {
    std::lock_guard guard(m_Lock);
    const zip_int64_t index = Locate(entryName);
    if (index < 0) return std::optional<std::string>();
    zip_file_t* entry = zip_fopen_index(m_Zip, static_cast<zip_uint64_t>(index), 0);
    if (!entry) return Engine::Error{zip_strerror(m_Zip)};
    std::string content;
    zip_stat_t stat;
    if (zip_stat_index(m_Zip, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        content.reserve(static_cast<size_t>(std::min(stat.size, kMaximumReserve)));
    while (true) {
        const size_t filled = content.size();
        // Makes room for a full chunk, then trims to what was read. With full reads, a 100 KB
        // entry arrives as 65536 bytes, then 36864, and then 0 ends the loop.
        content.resize(filled + kChunk);
        const zip_int64_t got = zip_fread(entry, content.data() + filled, kChunk);
        // A failed read returns a negative count, raised to 0 here so that the cast to size_t
        // can't turn it into a huge size.
        content.resize(filled + static_cast<size_t>(std::max<zip_int64_t>(got, 0)));
        if (got < 0) {
            // The message is taken from the entry before zip_fclose frees it.
            Engine::Error error{zip_file_strerror(entry)};
            zip_fclose(entry);
            return error;
        }
        if (got == 0) break;
    }
    zip_fclose(entry);
    return std::optional<std::string>(std::move(content));
}

}  // namespace VadevFramework
