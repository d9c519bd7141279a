/*
 * Runs one web fetch and turns the client's notices into values the main thread can poll. The
 * constructor starts the fetch, progress notices update the numbers, and the completion notice
 * settles the error, the file and the done flag in that order. Dispose ends the client.
 */
#include "shell/download/Downloader.h"

#include <chrono>
#include <filesystem>

#include "platform/http/WebClient.h"

namespace Tovin::Net {

Downloader::Downloader(const std::string& url, std::string savePath, bool isAutoDeleteWrongFile)
    : _savePath(std::move(savePath)), _isAutoDeleteWrongFile(isAutoDeleteWrongFile) {
    _client = std::make_unique<Platform::WebClient>(std::chrono::milliseconds(60000));
    // Both handlers are set before the fetch starts, because notices come on the client's thread.
    _client->SetProgressHandler([this](std::int64_t received, std::int64_t total) { OnProgress(received, total); });
    _client->SetCompletedHandler(
        [this](bool cancelled, const std::string& failure) { OnCompleted(cancelled, failure); });
    _client->DownloadFileAsync(url, _savePath);
}

// _client is declared first and so would be destroyed last, after the lock and error its thread
// writes; Dispose ends it while they still exist.
Downloader::~Downloader() { Dispose(); }

std::optional<std::string> Downloader::error() const {
    std::lock_guard guard(m_ErrorLock);
    return _error;
}

void Downloader::Dispose() {
    if (!_client) return;
    _client->CancelAsync();
    _client.reset();  // waits for the client's thread, which reports the cancellation first
    _isDisposed = true;
}

void Downloader::OnProgress(std::int64_t received, std::int64_t total) {
    _loadedSize = received;
    _totalSize = total;
    _progress = total > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(total)) : 0.0f;
}

void Downloader::OnCompleted(bool cancelled, const std::string& failure) {
    _isDisposed = true;                                   // the client is done; Dispose frees it on the main thread
    if (!cancelled && failure.empty()) _progress = 1.0f;  // also when the total was unknown
    if (cancelled || !failure.empty()) {
        {
            std::lock_guard guard(m_ErrorLock);
            _error = cancelled && failure.empty() ? std::string(CANCELLED_ERROR) : failure;
        }
        if (_isAutoDeleteWrongFile) {
            std::error_code ignored;
            std::filesystem::remove(_savePath, ignored);
        }
    }
    // Set last: whoever sees it true finds the error stored and the deletion behind it.
    _isDone = true;
}

}  // namespace Tovin::Net
