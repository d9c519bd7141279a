#include "platform/http/CurlRequestSetup.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "platform/http/HttpTrust.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kWebSchemes = "http,https";
// Loopback never goes through a proxy, whatever the environment says.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// "Name: value"; curl sends a header without a value only as "Name;".
std::string HeaderLine(const std::pair<std::string, std::string>& header) {
    return header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
}

std::string RangeText(const HttpByteRange& range) {
    std::string text = std::to_string(range.first) + "-";
    if (range.last) text += std::to_string(*range.last);
    return text;
}

}  // namespace

void CurlRequestSetup::InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void CurlRequestSetup::Apply(void* easy, const HttpRequest& request, curl_slist*& headers, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string authorities = HttpTrust::AuthorityFile(); !authorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, request.noProxy ? "*" : kNoProxy);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (request.readTimeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeout.count()));
    }
    for (const auto& header : request.headers) headers = curl_slist_append(headers, HeaderLine(header).c_str());
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.range) {
        // curl copies option strings, so a temporary is enough.
        const std::string range = RangeText(*request.range);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    }
    if (request.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void CurlRequestSetup::AddHeaderLine(HttpHeaders& headers, std::string_view line) {
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

}  // namespace Platform
