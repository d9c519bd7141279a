/*
 * Posts a page query as JSON and turns the reply's envelope into a Result whose Object holds the
 * display groups. Query sends what MakeRequest builds, and OnMediaDisplayResponse logs the reply,
 * reads it and calls back. Once the response has passed LogResponse, success depends on the HTTP
 * status alone, not on how much of the text could be read.
 */
#include "shell/cloud/QueryMediaDisplayTask.h"

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/core/Debug.h"
#include "shell/cloud/CloudJson.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/cloud/StrDef.h"

namespace VadevFramework::NetworkModule {
namespace {

// The text form of an envelope member; none for JSON null.
std::optional<std::string> EnvelopeText(const nlohmann::json& root, const char* name) {
    // A missing member and a null one differ: missing throws and ends the reading, null gives an
    // empty optional. A value that is not a string is kept as its JSON text, so the number 200
    // becomes "200".
    const auto found = root.find(name);
    if (found == root.end()) throw CloudJson::Failure(std::string("no member \"") + name + "\"");
    if (found->is_null()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : Engine::CompactJson(*found);
}

// Fills the result in a fixed order and throws at the first missing member. If "message" is
// missing, code and errorCode are already set, while requestId and Object stay empty.
void ReadResult(const std::string& text, QueryMediaDisplayTask::Result& result) {
    // With exceptions turned off, bad text gives a discarded value instead of a parser exception,
    // and the next line turns that into the Failure the handler catches.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw CloudJson::Failure("the reply is not JSON");
    if (!root.is_object()) throw CloudJson::Failure("the reply is not a JSON object");
    result.code = EnvelopeText(root, "code");
    result.errorCode = EnvelopeText(root, "errorCode");
    result.message = EnvelopeText(root, "message");
    result.requestId = EnvelopeText(root, "requestId");
    const auto object = root.find("object");
    if (object == root.end()) throw CloudJson::Failure("no member \"object\"");
    // The list is read into a holder first, so a failure halfway through leaves result.Object
    // empty instead of partly filled.
    struct Holder {
        std::optional<std::vector<MediaDisplayData>> object;
        void ReadFrom(const CloudJson& json) { json.Read("object", object); }
    } holder;
    holder.ReadFrom(CloudJson(root));
    result.Object = std::move(holder.object);
}

}  // namespace

Platform::HttpRequest QueryMediaDisplayTask::MakeRequest(const Param& param) {
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::Post;
    request.url = StrDef::QUORVEL_HOST() + "v2.1/media/display";
    request.headers = {{"Content-Type", "application/json"},
                       {"Quorvel-AccountToken", ""},
                       {"Quorvel-RequestId", NetworkUtility::NewRequestId()},
                       {"Quorvel-AccountId", ""}};
    // An ordered object writes its members as inserted, so the order of these lines fixes the text
    // of the body.
    nlohmann::ordered_json body;
    body["intent"] = param.common.intent;
    body["language"] = param.common.language;
    body["skillId"] = param.skillId;
    request.body = Engine::CompactJson(body);
    return request;
}

void QueryMediaDisplayTask::Query(const Param& param, Callback callback) const {
    NetworkUtility::Send(MakeRequest(param), [callback = std::move(callback)](const Platform::HttpRequest& req,
                                                                              const Platform::HttpResponse& resp) {
        OnMediaDisplayResponse(req, resp, callback);
    });
}

void QueryMediaDisplayTask::OnMediaDisplayResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                                                   const Callback& callback) {
    if (!NetworkUtility::LogResponse(req, resp)) {
        if (callback) callback(false, nullptr);
        return;
    }
    const bool success = NetworkUtility::IsSuccessStatus(resp.status);
    Engine::Debug::LogWarning("before:" + NetworkUtility::ReplyExcerpt(resp.body));
    std::shared_ptr<Result> result;
    if (success) {
        result = std::make_shared<Result>();
        // A Failure is logged and goes no further: the result keeps what was read before it, and
        // the callback still gets success as true.
        try {
            ReadResult(resp.body, *result);
        } catch (const CloudJson::Failure& failure) {
            Engine::Debug::Log(std::string("解析失败") + failure.what());
        }
    }
    if (callback) callback(success, result);
}

}  // namespace VadevFramework::NetworkModule
