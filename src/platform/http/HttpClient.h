#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Bytes `first` to `last` of the resource, both inclusive; without `last`,
// from `first` to the end.
struct HttpByteRange {
    std::int64_t first = 0;
    std::optional<std::int64_t> last;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // http:// or https:// only; any other scheme fails the request.
    std::string url;
    // Sent in this order; a header may have an empty value.
    HttpHeaders headers;
    std::string body;
    std::optional<HttpByteRange> range;
    // Asks for a gzip or deflate compressed reply and hands it on decompressed.
    bool acceptCompressed = false;
    // Never through a proxy, whatever the environment says.
    bool noProxy = false;
    std::chrono::milliseconds connectTimeout{15000};
    // The transfer fails when no byte arrives for this long (whole seconds; 0: never).
    std::chrono::seconds readTimeout{30};
    // The whole transfer must end within this (0: no limit).
    std::chrono::milliseconds timeout{0};
    // HttpClient only: a reply body longer than this fails the request, a
    // larger Content-Length at once, before its body (0: no limit).
    std::size_t maxReplyBytes = 0;
};

struct HttpResponse {
    // Empty when a reply arrived, whatever its status; otherwise why the
    // transfer failed (no connection, TLS refused, timeout, truncated body...).
    std::string error;
    // The HTTP status of the reply (after redirects); 0 when none arrived.
    long status = 0;
    // The reply's headers in arrival order.
    HttpHeaders headers;
    std::string body;

    bool transferred() const { return error.empty(); }
    // The value of the first header of that name, in any letter case.
    std::optional<std::string_view> Header(std::string_view name) const;
};

// The process's HTTP(S) client. Send starts a request at once on the
// client's worker thread and returns its id; the completion runs exactly
// once, on the main thread (through MainThreadDispatcher), in a later frame,
// unless the request is cancelled first. Peer certificates and host names
// are always verified; redirects are followed (http and https only). Send and
// Cancel may be called from any thread; completions are never called inside
// them.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    virtual ~HttpClient() = default;

    virtual RequestId Send(HttpRequest request, Completion completion) = 0;
    // Aborts the transfer; its completion will not run, even when the reply
    // has already arrived. Unknown or finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;

    // The process's libcurl client, made on first use and stopped at exit.
    static HttpClient& Instance();
};

}  // namespace Platform
