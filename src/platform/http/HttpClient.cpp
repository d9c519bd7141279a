#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "platform/http/HttpClientCurl.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Platform {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

HttpClient& HttpClient::Instance() {
    // The worker queues completions on the dispatcher; touching its queue
    // first makes it outlive this client at exit, when the client joins its worker.
    static const bool dispatcherFirst = (MainThreadDispatcher::Enqueue([] {}), true);
    static HttpClientCurl client;
    (void)dispatcherFirst;
    return client;
}

}  // namespace Platform
