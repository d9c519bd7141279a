#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Nimbo {

class DownloadFile;

// One byte range of a DownloadFile and its partial file. Load runs on a
// load thread of the downloader: it fetches the bytes from begin + loaded
// to end (the last 10 KiB on disk again, in case they were cut short),
// appending to the partial file; a reply must be 206 with the range asked
// for, or 200 with the whole file, which is then written from the start.
// Anything else, or a transfer that fails, is an error: the block stays
// incomplete, its partial file stays for a later resume, and nothing is
// merged. `end` is 0 or less while the file's size is not known (then the
// whole file is fetched without a range). A block only loads while its file
// waits or loads: one taken out before its load began fetches nothing.
class HttpDownloadFileBlock {
public:
    static constexpr std::int32_t BufferOffset = 10240;

    HttpDownloadFileBlock(DownloadFile& downloadFile, std::string tmpPath, std::int64_t begin, std::int64_t end,
                          std::int64_t loadedSize);

    DownloadFile& downloadFile;
    const std::string tmpPath;
    const std::int64_t begin;
    const std::int64_t end;  // inclusive
    std::atomic<std::int64_t> loadedSize;

    // The file, while it lives (the load thread holds it over a load).
    std::shared_ptr<DownloadFile> Owner() const { return m_Owner.lock(); }

    bool IsComplete() const;
    float progress() const;

    // Fetches the block; `stop` ends the transfer early (the file is being
    // taken out). False when the transfer failed (logged), or was stopped.
    bool Load(const std::atomic<bool>& stop);

    std::string ToString() const;

private:
    bool Transfer(const std::atomic<bool>& stop);

    std::atomic<bool> _isComplete{false};
    const std::weak_ptr<DownloadFile> m_Owner;
};

}  // namespace Nimbo
