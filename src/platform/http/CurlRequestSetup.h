#pragma once

#include <string_view>

#include "platform/http/HttpClient.h"

struct curl_slist;

namespace Platform {

// What every libcurl transfer of the platform shares: the global init, the
// request's options (http and https only, peer and host verified against
// the trusted authorities (HttpTrust), loopback
// never proxied, timeouts, compression, headers in order, range, POST body) and the
// reading of reply header lines. Callable from any thread.
class CurlRequestSetup {
public:
    static void InitCurlOnce();
    // Sets the request's options on `easy` (a CURL handle); the header list it makes is
    // returned in `headers` and must outlive the transfer (free it with
    // curl_slist_free_all). `request` must outlive the transfer too.
    static void Apply(void* easy, const HttpRequest& request, curl_slist*& headers, char* errorBuffer);
    // One header line as curl hands it over: a status line starts a new
    // reply (after a redirect), "Name: value" adds a header.
    static void AddHeaderLine(HttpHeaders& headers, std::string_view line);
};

}  // namespace Platform
