#include "platform/http/HttpStream.h"

#include <curl/curl.h>

#include <string>

#include "platform/http/CurlRequestSetup.h"

namespace Platform {
namespace {

struct StreamState {
    const HttpStream::HeadHandler& onHead;
    const HttpStream::DataHandler& onData;
    const std::atomic<bool>* stop;
    bool acceptCompressed = false;
    CURL* easy = nullptr;
    HttpResponse head;
    bool headSent = false;
    bool endedByHead = false;
    bool refused = false;
    bool stopped = false;
    std::string encodingRefused;

    // Read at every piece of the reply and at curl's progress calls, so
    // that a transfer stops at its next byte, or within about a second on
    // a stalled link.
    bool Stopped() {
        if (stop && stop->load()) stopped = true;
        return stopped;
    }

    // False when the head handler ends the transfer, or the reply is
    // compressed without being asked to be: its bytes are not the resource's.
    bool SendHead() {
        if (headSent) return !endedByHead && encodingRefused.empty();
        headSent = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &head.status);
        if (const auto encoding = head.Header("Content-Encoding");
            !acceptCompressed && encoding && !encoding->empty() && *encoding != "identity") {
            encodingRefused = "the reply is compressed (" + std::string(*encoding) + ") without being asked";
            return false;
        }
        endedByHead = onHead && !onHead(head);
        return !endedByHead;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        CurlRequestSetup::AddHeaderLine(static_cast<StreamState*>(self)->head.headers,
                                        std::string_view(data, size * count));
        return size * count;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& state = *static_cast<StreamState*>(self);
        const size_t bytes = size * count;
        if (state.Stopped() || !state.SendHead()) return CURL_WRITEFUNC_ERROR;
        if (state.onData && !state.onData(data, bytes)) {
            state.refused = true;
            return CURL_WRITEFUNC_ERROR;
        }
        return bytes;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<StreamState*>(self)->Stopped() ? 1 : 0;
    }
};

}  // namespace

HttpResponse HttpStream::Fetch(const HttpRequest& request, const HeadHandler& onHead, const DataHandler& onData,
                               const std::atomic<bool>* stop) {
    CurlRequestSetup::InitCurlOnce();
    StreamState state{onHead, onData, stop, request.acceptCompressed, nullptr, {}, false, false, false, false, {}};
    HttpResponse failed;
    state.easy = curl_easy_init();
    if (!state.easy) {
        failed.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return failed;
    }
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    CurlRequestSetup::Apply(state.easy, request, headers, errorText);
    curl_easy_setopt(state.easy, CURLOPT_HEADERFUNCTION, &StreamState::OnHeader);
    curl_easy_setopt(state.easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(state.easy, CURLOPT_WRITEFUNCTION, &StreamState::OnBody);
    curl_easy_setopt(state.easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(state.easy, CURLOPT_XFERINFOFUNCTION, &StreamState::OnProgress);
    curl_easy_setopt(state.easy, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(state.easy, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(state.easy);
    if (result == CURLE_OK && !state.Stopped()) state.SendHead();  // an empty body
    HttpResponse reply = std::move(state.head);
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    if (state.stopped) {
        reply.error = "stopped";
    } else if (!state.encodingRefused.empty()) {
        reply.error = state.encodingRefused;
    } else if (result != CURLE_OK && !state.endedByHead) {
        if (state.refused)
            reply.error = "write refused";
        else
            reply.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_easy_cleanup(state.easy);
    if (headers) curl_slist_free_all(headers);
    return reply;
}

}  // namespace Platform
