#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "platform/http/HttpClient.h"

namespace Platform {

// One HTTP(S) transfer run on the calling thread (a worker thread of the
// caller's own), handing the reply on as it arrives instead of holding it:
// the file downloaders write it straight to disk. Same rules as HttpClient
// (http and https only, peer and host verified, redirects followed).
//
// `onHead` runs once with the final reply's status and headers, before its
// first body byte (or at the end of an empty body); it returns false to end
// the transfer there, which is no failure (a size probe reads the headers
// only). `onData` gets each piece of the body in order; false ends the
// transfer as failed ("write refused"). When `stop` turns true the transfer
// ends as failed ("stopped") before the next piece of the reply reaches a
// handler, or within about a second on a stalled link. A reply compressed
// (Content-Encoding) although the request did not ask for compression fails
// before `onHead`: its bytes are not the resource's. The returned reply has
// no body; its `error` is empty when the transfer ran to its end or `onHead`
// ended it.
class HttpStream {
public:
    using HeadHandler = std::function<bool(const HttpResponse& head)>;
    using DataHandler = std::function<bool(const char* data, std::size_t size)>;

    static HttpResponse Fetch(const HttpRequest& request, const HeadHandler& onHead, const DataHandler& onData,
                              const std::atomic<bool>* stop = nullptr);
};

}  // namespace Platform
