#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace Platform {

// The platform's asynchronous web client: fetches one address into a file
// on a thread of its own, with progress notices (bytes received and the
// total, 0 while unknown, as it is for a compressed reply: both count the
// bytes as written), cancellation, the timeout as connect and read
// timeout, gzip and deflate replies decompressed, and no proxy. A reply
// whose status is not 2xx is a failure. The notices run on the client's
// thread, in order, the completion last and exactly once; set the handlers
// before the start. The destructor cancels the transfer and waits for the
// thread, so it must not run on the client's own thread.
class WebClient {
public:
    using ProgressHandler = std::function<void(std::int64_t received, std::int64_t total)>;
    // `error` is empty when the file arrived whole.
    using CompletedHandler = std::function<void(bool cancelled, const std::string& error)>;

    explicit WebClient(std::chrono::milliseconds timeout);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void SetProgressHandler(ProgressHandler handler) { m_Progress = std::move(handler); }
    void SetCompletedHandler(CompletedHandler handler) { m_Completed = std::move(handler); }

    // Starts the fetch of `url` into `path` (written anew); once per client.
    void DownloadFileAsync(std::string url, std::string path);
    void CancelAsync() { m_Cancel = true; }

private:
    void Run(const std::string& url, const std::string& path);

    std::chrono::milliseconds m_Timeout;
    ProgressHandler m_Progress;
    CompletedHandler m_Completed;
    std::atomic<bool> m_Cancel{false};
    std::thread m_Thread;
};

}  // namespace Platform
