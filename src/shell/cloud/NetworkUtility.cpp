#include "shell/cloud/NetworkUtility.h"

#include <cstdio>
#include <random>

#include "engine/core/Debug.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/NetworkGlobalSetting.h"
#include "shell/cloud/ResponseExtends.h"
#include "shell/cloud/StrDef.h"

namespace VadevFramework::NetworkModule {

void NetworkUtility::SetMode(NetworkMode mode) { StrDef::ChangeMode(mode); }

std::string NetworkUtility::ReplyExcerpt(const std::string& body) {
    std::string shown;
    for (std::size_t i = 0; i < body.size() && i < kLoggedReplyBytes; ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += body[i];
        }
    }
    if (body.size() > kLoggedReplyBytes) shown += "…";
    return shown + " (" + std::to_string(body.size()) + " bytes)";
}

bool NetworkUtility::IsSuccessStatus(long status) { return (status >= 200 && status <= 299) || status == 304; }

std::string NetworkUtility::NewRequestId() {
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    // Version 4, variant 10xx, as a random GUID is.
    const std::uint64_t a = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const std::uint64_t b = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return text;
}

void NetworkUtility::Send(Platform::HttpRequest request,
                          std::function<void(const Platform::HttpRequest&, const Platform::HttpResponse&)> onReply) {
    request.maxReplyBytes = kMaxReplyBytes;
    auto sent = std::make_shared<Platform::HttpRequest>(request);
    Platform::HttpClient::Instance().Send(std::move(request),
                                          [sent, onReply = std::move(onReply)](const Platform::HttpResponse& resp) {
                                              if (onReply) onReply(*sent, resp);
                                          });
}

bool NetworkUtility::LogResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp) {
    if (!resp.transferred()) {
        Engine::Debug::LogError("## Network Error## Cls:NetworkUtility Func:OnResponse Url:" + req.url +
                                " Info:" + resp.error);
        return false;
    }
    if (NetworkGlobalSetting::LogEnable)
        Engine::Debug::Log("## Network Log ## Url:" + req.url + " Data:" + ReplyExcerpt(resp.body));
    return true;
}

void NetworkUtility::OnResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                                const TextCallback& callback) {
    const bool arrived = LogResponse(req, resp);
    if (!callback) return;
    if (arrived)
        callback(true, resp.body, resp.status);
    else
        callback(false, std::nullopt, 0);
}

template <class T>
void NetworkUtility::OnResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                                const RecordCallback<T>& callback) {
    if (LogResponse(req, resp))
        ResponseExtends::Parse<T>(resp, callback);
    else if (callback)
        callback(false, nullptr, 0);
}

template void NetworkUtility::OnResponse<AppInfoData>(const Platform::HttpRequest&, const Platform::HttpResponse&,
                                                      const RecordCallback<AppInfoData>&);

}  // namespace VadevFramework::NetworkModule
