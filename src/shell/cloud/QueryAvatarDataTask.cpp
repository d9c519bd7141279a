/*
 * Sends the avatar fetch and the avatar upload through one shared step that adds the headers and
 * passes the reply text on unparsed. The response lambda owns the callback and captures nothing of
 * the task, so the task need not outlive the request.
 */
#include "shell/cloud/QueryAvatarDataTask.h"

#include "shell/cloud/StrDef.h"

namespace VadevFramework::NetworkModule {

void QueryAvatarDataTask::GetAvatarData(const std::string& token, TextCallback callback) const {
    Platform::HttpRequest request;
    // No method is set, so the fetch relies on the request's default.
    request.url = StrDef::QUORVEL_CLOUD() + "/v1/api/resources/figures";
    Send(std::move(request), token, std::move(callback));
}

void QueryAvatarDataTask::PushAvatarData(const std::string& token, const std::string& jsonString,
                                         TextCallback callback) const {
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::Post;
    request.url = StrDef::QUORVEL_CLOUD() + "/v1/api/figures";
    request.body = jsonString;
    Send(std::move(request), token, std::move(callback));
}

void QueryAvatarDataTask::Send(Platform::HttpRequest request, const std::string& token, TextCallback callback) {
    // Replaces the whole header list, so a header put on the request before this call would be
    // lost. An empty token still sends the Authorization header, with nothing after "Bearer ".
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
    NetworkUtility::Send(std::move(request), [callback = std::move(callback)](const Platform::HttpRequest& req,
                                                                              const Platform::HttpResponse& resp) {
        NetworkUtility::OnResponse(req, resp, callback);
    });
}

}  // namespace VadevFramework::NetworkModule
