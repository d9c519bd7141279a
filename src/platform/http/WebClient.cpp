#include "platform/http/WebClient.h"

#include <fstream>

#include "platform/http/HttpStream.h"

namespace Platform {

WebClient::WebClient(std::chrono::milliseconds timeout) : m_Timeout(timeout) {}

WebClient::~WebClient() {
    m_Cancel = true;
    if (m_Thread.joinable()) m_Thread.join();
}

void WebClient::DownloadFileAsync(std::string url, std::string path) {
    if (m_Thread.joinable()) return;
    m_Thread = std::thread([this, url = std::move(url), path = std::move(path)] { Run(url, path); });
}

void WebClient::Run(const std::string& url, const std::string& path) {
    HttpRequest request;
    request.url = url;
    request.acceptCompressed = true;
    request.noProxy = true;
    request.connectTimeout = m_Timeout;
    request.readTimeout = std::chrono::duration_cast<std::chrono::seconds>(m_Timeout);
    std::ofstream out;
    std::int64_t received = 0;
    std::int64_t total = 0;
    std::string refusal;
    auto onHead = [&](const HttpResponse& head) {
        if (head.status < 200 || head.status > 299) {
            refusal = "The remote server returned an error: (" + std::to_string(head.status) + ")";
            return false;
        }
        // A compressed reply's length counts its compressed bytes, and the
        // count below the decompressed ones: the total is unknown then.
        const auto encoding = head.Header("Content-Encoding");
        const bool compressed = encoding && !encoding->empty() && *encoding != "identity";
        if (auto length = head.Header("Content-Length"); length && !compressed) {
            try {
                total = std::stoll(std::string(*length));
            } catch (const std::exception&) {
                total = 0;
            }
        }
        out.open(path, std::ios::binary | std::ios::trunc);
        if (!out) refusal = "cannot write " + path;
        return static_cast<bool>(out);
    };
    auto onData = [&](const char* data, std::size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
        if (!out) return false;
        received += static_cast<std::int64_t>(size);
        if (m_Progress) m_Progress(received, total);
        return true;
    };
    const HttpResponse reply = HttpStream::Fetch(request, onHead, onData, &m_Cancel);
    out.close();
    const bool cancelled = m_Cancel.load();
    std::string error = cancelled ? std::string() : (!refusal.empty() ? refusal : reply.error);
    if (m_Completed) m_Completed(cancelled, error);
}

}  // namespace Platform
