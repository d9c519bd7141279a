/*
 * Downloads textures with a request object per transfer, a record of waiting callbacks per URL and
 * a task that links the two. Load files the record in the dictionary and starts LoadImage, which
 * waits for the request and hands the result to a completion; that removes the record and answers
 * the callbacks. StopLoad empties the dictionary and answers the callbacks itself, so a request it
 * aborts never reaches its completion. Both paths move the callbacks out of the record before
 * calling them, which keeps a caller from being answered twice.
 */
#include "framework/textures/HttpTextureLoader.h"

#include "engine/routines/AsyncOperation.h"
#include "framework/tasks/Task.h"
#include "framework/util/UniError.h"
#include "platform/http/HttpClient.h"

namespace VadevFramework {

// One texture download: done when the reply has arrived and been decoded,
// or when it was aborted. Destroying it before then cancels the transfer.
class HttpTextureLoader::TextureRequest : public Engine::AsyncOperation {
public:
    static std::shared_ptr<TextureRequest> Send(const std::string& url) {
        auto request = std::make_shared<TextureRequest>();
        Platform::HttpRequest http;
        http.url = url;
        request->m_Id = Platform::HttpClient::Instance().Send(
            std::move(http), [weak = std::weak_ptr<TextureRequest>(request)](const Platform::HttpResponse& response) {
                // The handler holds the request weakly: a strong pointer would keep a dropped
                // request alive, and its destructor could not cancel the transfer.
                if (auto alive = weak.lock()) alive->OnResponse(response);
            });
        return request;
    }

    ~TextureRequest() override {
        if (!isDone()) Platform::HttpClient::Instance().Cancel(m_Id);
    }

    void Abort() {
        if (isDone()) return;
        Platform::HttpClient::Instance().Cancel(m_Id);
        // Set before Complete, so a request that is done already tells LoadImage whether it was
        // aborted.
        m_Aborted = true;
        Complete();
    }

    bool aborted() const { return m_Aborted; }
    const std::string& error() const { return m_Error; }
    const std::shared_ptr<Engine::Texture2D>& texture() const { return m_Texture; }

private:
    void OnResponse(const Platform::HttpResponse& response) {
        if (!response.transferred()) {
            m_Error = response.error;
        } else if (response.status < 200 || response.status > 299) {
            m_Error = "HTTP status " + std::to_string(response.status);
        } else {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
            auto texture = Engine::TextureFromFileBytes({bytes, response.body.size()});
            if (texture)
                m_Texture = texture.TakeValue();
            else
                m_Error = "The picture cannot be decoded: " + texture.error();
        }
        Complete();
    }

    Platform::HttpClient::RequestId m_Id = 0;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    std::string m_Error;
    bool m_Aborted = false;
};

HttpTextureLoader::HttpTextureLoader() : m_LoadingDic(std::make_shared<LoadingDic>()) {}

void HttpTextureLoader::Load(const std::string& url, TextureCallback callback) {
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    auto [entry, added] = m_LoadingDic->try_emplace(url);
    if (!added) {
        entry->second->callbacks.push_back(std::move(callback));
        return;
    }
    auto download = std::make_shared<Download>();
    download->callbacks.push_back(std::move(callback));
    download->request = TextureRequest::Send(url);
    entry->second = download;
    // Holds the record strongly and the dictionary weakly, so the callers are still answered after
    // the source and its dictionary are gone.
    auto completion = [dic = std::weak_ptr<LoadingDic>(m_LoadingDic), url,
                       download](std::shared_ptr<Engine::Texture2D> texture) {
        if (auto live = dic.lock()) {
            // The URL may belong to a newer download by now: if the reply came just before
            // StopLoad, Abort does nothing and this still runs, with no callbacks left, perhaps
            // after a new Load of the same URL. Erasing before the callbacks run lets one of them
            // load the URL afresh.
            auto found = live->find(url);
            if (found != live->end() && found->second == download) live->erase(found);
        }
        auto callbacks = std::move(download->callbacks);
        for (auto& waiting : callbacks)
            if (waiting) waiting(texture);
    };
    Task::CreateTask(LoadImage(download->request, std::move(completion)));
}

void HttpTextureLoader::StopLoad() {
    LoadingDic stopped;
    // Swapped out first, so a callback that calls Load adds to the emptied dictionary and does not
    // disturb this loop.
    stopped.swap(*m_LoadingDic);
    for (auto& [url, download] : stopped) {
        download->request->Abort();
        auto callbacks = std::move(download->callbacks);
        for (auto& waiting : callbacks)
            if (waiting) waiting(nullptr);
    }
}

Engine::Routine HttpTextureLoader::LoadImage(std::shared_ptr<TextureRequest> request, TextureCallback callback) {
    co_yield std::shared_ptr<Engine::AsyncOperation>(request);
    if (request->aborted()) co_return;  // StopLoad has answered the callers
    if (request->error().empty()) {
        callback(request->texture());
    } else {
        UniError::Log("HttpTextureLoader", "LoadImage", request->error());
        callback(nullptr);
    }
}

}  // namespace VadevFramework
