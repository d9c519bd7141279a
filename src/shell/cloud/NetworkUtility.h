#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/HttpClient.h"
#include "shell/cloud/NetworkMode.h"

namespace VadevFramework::NetworkModule {

// A reply read into a record: (true, record) or (false, null), with the
// reply's status (0 when none arrived) so that callers can tell a definite
// answer (404) from a failed transfer.
template <class T>
using RecordCallback = std::function<void(bool success, std::shared_ptr<T> result, long status)>;

// A reply handed on as text: success is whether a reply arrived, whatever
// its status, which comes along (0 when no reply arrived) so that callers
// can tell an error reply from a good one.
using TextCallback = std::function<void(bool success, std::optional<std::string> text, long status)>;

// The cloud client's common steps: the mode, sending a request through the
// platform's HTTP client, and the handling of each reply (logging, the
// success rule, the hand-over). Every callback runs once per request, on the
// main thread, and may be empty (the reply is then only logged). Request
// headers are never logged. Main thread only.
class NetworkUtility {
public:
    // The longest reply the cloud client takes (docs/CLOUD.md); a longer one,
    // or a longer announced length, fails the request.
    static constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;
    // How much of a reply a log line shows.
    static constexpr std::size_t kLoggedReplyBytes = 256;

    static void SetMode(NetworkMode mode);
    // A reply body as a log line shows it: its first kLoggedReplyBytes bytes,
    // control bytes escaped, then its size.
    static std::string ReplyExcerpt(const std::string& body);

    // 200 to 299, and 304.
    static bool IsSuccessStatus(long status);
    // A new request id: a random GUID in its 36-character lower-case hyphenated form.
    static std::string NewRequestId();

    // Sends `request`; `onReply` gets the request and the reply on the main thread.
    static void Send(Platform::HttpRequest request,
                     std::function<void(const Platform::HttpRequest&, const Platform::HttpResponse&)> onReply);

    // The text handler: (true, text, status) when a reply arrived, else (false, none, 0).
    static void OnResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                           const TextCallback& callback);
    // The typed handler: (true, record) for a success status whose text reads
    // as T; (false, null) otherwise.
    template <class T>
    static void OnResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                           const RecordCallback<T>& callback);

    // Logs an arrived reply (when logging is on) or the transfer's failure;
    // returns whether a reply arrived.
    static bool LogResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp);
};

}  // namespace VadevFramework::NetworkModule
