/*
 * Fetches one byte range of a file into a partial file and resumes from what is already there.
 * Load claims the file's state, steps back a little, runs Transfer and then reports the block to
 * its file. Transfer checks the reply's head before writing and counts each chunk both here and in
 * the file. The range includes its last byte, and an end of 0 or less stands for an unknown
 * length.
 */
#include "shell/download/HttpDownloadFileBlock.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "platform/http/HttpStream.h"
#include "shell/download/DownloadFile.h"
#include "shell/download/DownloadUtil.h"

namespace Nimbo {
namespace fs = std::filesystem;

// The owner is held weakly because the file's blockList holds the blocks, and a shared pointer
// back would keep both alive forever. The file must already belong to a shared_ptr here, or
// Owner() stays null and LoadLoop passes the block over.
HttpDownloadFileBlock::HttpDownloadFileBlock(DownloadFile& file, std::string path, std::int64_t first,
                                             std::int64_t last, std::int64_t loaded)
    : downloadFile(file),
      tmpPath(std::move(path)),
      begin(first),
      end(last),
      loadedSize(loaded),
      m_Owner(file.weak_from_this()) {}

// With begin 0 and end 99 the block is complete at 100 bytes, as 0 + 100 > 99. Without a known end
// only the flag can tell.
bool HttpDownloadFileBlock::IsComplete() const { return _isComplete || (end > 0 && begin + loadedSize > end); }

float HttpDownloadFileBlock::progress() const {
    if (end <= 0) return _isComplete ? 1.0f : 0.0f;
    const double length = static_cast<double>(end - begin + 1);
    return static_cast<float>(std::min(1.0, static_cast<double>(loadedSize) / length));
}

bool HttpDownloadFileBlock::Load(const std::atomic<bool>& stop) {
    _isComplete = false;
    if (!IsComplete()) {
        DownloadFile::StateType waiting = DownloadFile::StateType::Wait;
        // On failure the exchange writes the actual state into `waiting`, so the second test lets
        // a file through that is already Loading.
        if (!downloadFile.state.compare_exchange_strong(waiting, DownloadFile::StateType::Loading) &&
            waiting != DownloadFile::StateType::Loading)
            return false;  // paused or removed meanwhile
        // The last bytes on disk may have been cut short when the transfer
        // stopped: fetch them again, and count them again only when they arrive.
        const std::int64_t back = std::min<std::int64_t>(loadedSize, BufferOffset);
        loadedSize -= back;
        downloadFile.AddLoaded(-back);
        if (!Transfer(stop)) return false;
        if (end <= 0) downloadFile.size = downloadFile.loadedSize.load();
        _isComplete = true;
    }
    // Also reached by a block that was complete before the call, which needs no transfer but must
    // still be reported.
    downloadFile.OnLoadBlock();
    return true;
}

bool HttpDownloadFileBlock::Transfer(const std::atomic<bool>& stop) {
    const std::int64_t from = begin + loadedSize;
    Platform::HttpRequest request;
    request.url = downloadFile.url;
    if (end > 0) request.range = Platform::HttpByteRange{from, end};
    DownloadUtil::CheckDir(tmpPath);

    std::ofstream out;
    std::string refusal;
    auto onHead = [&](const Platform::HttpResponse& head) {
        // With begin 0, end 999 and 400 bytes kept, the request asks for 400-999, the reply must
        // start with "bytes 400-999/", and the partial file is set to 400 bytes and appended to. A
        // plain 200 reply carries the whole file, so the 400 are uncounted and the file is
        // truncated instead.
        bool fromStart = from == 0;
        if (end > 0 && head.status == 206) {
            const auto range = head.Header("Content-Range");
            const std::string expected = "bytes " + std::to_string(from) + "-" + std::to_string(end) + "/";
            if (!range || !range->starts_with(expected)) {
                refusal = "the reply's Content-Range is not " + expected + "…";
                return false;
            }
        } else if (head.status == 200 && begin == 0) {
            // The whole file: written from its first byte, whatever was on disk.
            downloadFile.AddLoaded(-loadedSize.exchange(0));
            fromStart = true;
        } else {
            refusal = "HTTP status " + std::to_string(head.status);
            return false;
        }
        std::error_code error;
        if (!fromStart) fs::resize_file(tmpPath, static_cast<std::uintmax_t>(loadedSize.load()), error);
        out.open(tmpPath, std::ios::binary | (fromStart ? std::ios::trunc : std::ios::app));
        if (!out || error) {
            refusal = "the partial file cannot be written";
            return false;
        }
        return true;
    };
    auto onData = [&](const char* data, std::size_t count) {
        out.write(data, static_cast<std::streamsize>(count));
        if (!out) return false;
        // Counted after the write has succeeded, so a refused chunk does not move the resume
        // point.
        loadedSize += static_cast<std::int64_t>(count);
        downloadFile.AddLoaded(static_cast<std::int64_t>(count));
        return true;
    };
    const Platform::HttpResponse reply = Platform::HttpStream::Fetch(request, onHead, onData, &stop);
    out.close();
    // A requested stop is no failure and is not logged.
    if (stop) return false;
    std::string failure = !refusal.empty() ? refusal : reply.error;
    // Catches a reply that ends early without an error: 900 of the bytes 0-999 gives 900 <= 999.
    if (failure.empty() && end > 0 && begin + loadedSize <= end) failure = "the reply ended before the block";
    if (!failure.empty()) {
        Engine::Debug::LogError("HttpDownload: " + downloadFile.url + " into " + tmpPath + " failed: " + failure);
        return false;
    }
    return true;
}

std::string HttpDownloadFileBlock::ToString() const {
    return "[HttpDownloadFileBlock: IsComplete=" + std::string(IsComplete() ? "True" : "False") +
           ", progress=" + std::to_string(progress()) + ", tmpPath=" + tmpPath + "]";
}

}  // namespace Nimbo
