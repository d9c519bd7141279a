#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {
class WebClient;
}

namespace Tovin::Net {

// The fetch of one address into one file, started on construction through
// the platform's web client (60 s timeout, compressed replies, no proxy).
// The client's notices arrive on its thread and only store numbers and
// texts here, all of them safe to read from the main thread at any time.
// A fetch that fails or is cancelled leaves its error (CANCELLED_ERROR when
// the cancellation has no message of its own) and, with automatic deletion,
// no file at the save path. Dispose (also run by the destructor) cancels a
// fetch still under way and waits for the client's thread. Main thread
// only, but for the notices.
class Downloader {
public:
    static constexpr const char* CANCELLED_ERROR = "Cancelled";

    Downloader(const std::string& url, std::string savePath, bool isAutoDeleteWrongFile);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    bool isDone() const { return _isDone; }
    float progress() const { return _progress; }
    // None while the fetch runs or when it succeeded.
    std::optional<std::string> error() const;
    std::int64_t totalSize() const { return _totalSize; }
    std::int64_t loadedSize() const { return _loadedSize; }
    const std::string& savePath() const { return _savePath; }
    bool isDisposeed() const { return _isDisposed; }

    void Dispose();

private:
    void OnProgress(std::int64_t received, std::int64_t total);
    void OnCompleted(bool cancelled, const std::string& failure);

    std::unique_ptr<Platform::WebClient> _client;
    std::atomic<bool> _isDone{false};
    std::atomic<float> _progress{0};
    mutable std::mutex m_ErrorLock;
    std::optional<std::string> _error;
    std::atomic<std::int64_t> _totalSize{0};
    std::atomic<std::int64_t> _loadedSize{0};
    const std::string _savePath;
    const bool _isAutoDeleteWrongFile;
    std::atomic<bool> _isDisposed{false};
};

}  // namespace Tovin::Net
