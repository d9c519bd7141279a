#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"

namespace Platform {

// The HTTP(S) client over libcurl. One worker thread runs every transfer at
// once (a curl multi handle); it is started by the first request and ends by
// itself when no transfer is left, so an idle client holds no thread. Each
// finished transfer's completion is queued to the main thread with
// MainThreadDispatcher::Enqueue. Shutdown (also run by the destructor) aborts
// the transfers in flight, drops their completions and joins the worker; a
// request sent after it fails at once with the error "HTTP client stopped".
class HttpClientCurl : public HttpClient {
public:
    HttpClientCurl();
    ~HttpClientCurl() override;
    HttpClientCurl(const HttpClientCurl&) = delete;
    HttpClientCurl& operator=(const HttpClientCurl&) = delete;

    RequestId Send(HttpRequest request, Completion completion) override;
    void Cancel(RequestId id) override;
    void Shutdown();

private:
    struct Transfer;
    struct Deliveries;

    void WorkerLoop();
    // Takes what Send and Cancel left for the worker; false when the worker should end.
    bool TakeWork(std::vector<std::unique_ptr<Transfer>>& added, std::vector<RequestId>& cancelled);
    void Finish(Transfer& transfer, int result);

    std::shared_ptr<Deliveries> m_Deliveries;
    void* m_Multi;  // CURLM*
    std::mutex m_Lock;
    std::vector<std::unique_ptr<Transfer>> m_Incoming;
    std::vector<RequestId> m_Cancelled;
    std::vector<std::unique_ptr<Transfer>> m_Active;  // worker thread only
    RequestId m_NextId = 0;
    bool m_WorkerRunning = false;
    bool m_Stopped = false;
    std::thread m_Worker;
};

}  // namespace Platform
