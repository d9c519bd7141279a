#include "platform/http/HttpClientCurl.h"

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <unordered_map>

#include "platform/http/CurlRequestSetup.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Platform {
namespace {

constexpr int kPollMilliseconds = 1000;

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// The completions not yet delivered on the main thread, with their cancel
// flags; shared with the queued deliveries so that they stay valid after the
// client has gone.
struct HttpClientCurl::Deliveries {
    std::mutex lock;
    std::unordered_map<RequestId, std::shared_ptr<std::atomic<bool>>> cancelFlags;
};

struct HttpClientCurl::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Completion completion;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    bool overLimit = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t limit = transfer.request.maxReplyBytes;
        if (limit > 0 && transfer.response.body.size() + size * count > limit) {
            transfer.overLimit = true;
            return 0;  // ends the transfer as failed
        }
        transfer.response.body.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        CurlRequestSetup::AddHeaderLine(static_cast<Transfer*>(self)->response.headers,
                                        std::string_view(data, size * count));
        return size * count;
    }

    bool Prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        CurlRequestSetup::Apply(easy, request, headers, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // A larger announced length is refused before its body.
        if (request.maxReplyBytes > 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
        return true;
    }
};

HttpClientCurl::HttpClientCurl() : m_Deliveries(std::make_shared<Deliveries>()) {
    CurlRequestSetup::InitCurlOnce();
    m_Multi = curl_multi_init();
}

HttpClientCurl::~HttpClientCurl() {
    Shutdown();
    curl_multi_cleanup(Multi(m_Multi));
}

HttpClient::RequestId HttpClientCurl::Send(HttpRequest request, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    std::lock_guard guard(m_Lock);
    const RequestId id = transfer->id = ++m_NextId;
    if (m_Stopped) {
        transfer->response.error = "HTTP client stopped";
        MainThreadDispatcher::Enqueue([transfer = std::shared_ptr<Transfer>(std::move(transfer))] {
            if (transfer->completion) transfer->completion(transfer->response);
        });
        return id;
    }
    {
        std::lock_guard deliveries(m_Deliveries->lock);
        m_Deliveries->cancelFlags[id] = transfer->cancelled;
    }
    m_Incoming.push_back(std::move(transfer));
    if (m_WorkerRunning) {
        curl_multi_wakeup(Multi(m_Multi));
    } else {
        if (m_Worker.joinable()) m_Worker.join();  // a worker that has just ended
        m_WorkerRunning = true;
        m_Worker = std::thread([this] { WorkerLoop(); });
    }
    return id;
}

void HttpClientCurl::Cancel(RequestId id) {
    {
        std::lock_guard deliveries(m_Deliveries->lock);
        auto found = m_Deliveries->cancelFlags.find(id);
        if (found == m_Deliveries->cancelFlags.end()) return;
        found->second->store(true);
        m_Deliveries->cancelFlags.erase(found);
    }
    std::lock_guard guard(m_Lock);
    if (!m_WorkerRunning) return;
    m_Cancelled.push_back(id);
    curl_multi_wakeup(Multi(m_Multi));
}

void HttpClientCurl::Shutdown() {
    std::vector<std::unique_ptr<Transfer>> dropped;
    {
        std::lock_guard guard(m_Lock);
        m_Stopped = true;
        dropped.swap(m_Incoming);
        curl_multi_wakeup(Multi(m_Multi));
    }
    if (m_Worker.joinable()) m_Worker.join();
    std::lock_guard deliveries(m_Deliveries->lock);
    for (auto& transfer : dropped) m_Deliveries->cancelFlags.erase(transfer->id);
}

bool HttpClientCurl::TakeWork(std::vector<std::unique_ptr<Transfer>>& added, std::vector<RequestId>& cancelled) {
    std::lock_guard guard(m_Lock);
    if (m_Stopped || (m_Incoming.empty() && m_Cancelled.empty() && m_Active.empty())) {
        m_WorkerRunning = false;
        return false;
    }
    added.swap(m_Incoming);
    cancelled.swap(m_Cancelled);
    return true;
}

void HttpClientCurl::WorkerLoop() {
    std::vector<std::unique_ptr<Transfer>> added;
    std::vector<RequestId> cancelled;
    while (TakeWork(added, cancelled)) {
        for (RequestId id : cancelled) {
            std::erase_if(m_Active, [&](const std::unique_ptr<Transfer>& transfer) {
                if (transfer->id != id) return false;
                curl_multi_remove_handle(Multi(m_Multi), transfer->easy);
                return true;
            });
        }
        cancelled.clear();
        for (auto& transfer : added) {
            if (transfer->cancelled->load()) continue;
            if (!transfer->Prepare()) {
                Finish(*transfer, CURLE_FAILED_INIT);
                continue;
            }
            curl_multi_add_handle(Multi(m_Multi), transfer->easy);
            m_Active.push_back(std::move(transfer));
        }
        added.clear();

        int running = 0;
        curl_multi_perform(Multi(m_Multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(m_Multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(Multi(m_Multi), easy);
            std::erase_if(m_Active, [&](std::unique_ptr<Transfer>& transfer) {
                if (transfer->easy != easy) return false;
                Finish(*transfer, result);
                return true;
            });
        }
        if (!m_Active.empty()) curl_multi_poll(Multi(m_Multi), nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& transfer : m_Active) curl_multi_remove_handle(Multi(m_Multi), transfer->easy);
    m_Active.clear();
}

void HttpClientCurl::Finish(Transfer& transfer, int result) {
    HttpResponse response = std::move(transfer.response);
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
        response.body.clear();
        response.error = "the reply is longer than " + std::to_string(transfer.request.maxReplyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    MainThreadDispatcher::Enqueue([deliveries = m_Deliveries, id = transfer.id, cancelled = transfer.cancelled,
                                   completion = std::move(transfer.completion), response = std::move(response)] {
        {
            std::lock_guard guard(deliveries->lock);
            deliveries->cancelFlags.erase(id);
        }
        if (!cancelled->load() && completion) completion(response);
    });
}

}  // namespace Platform
