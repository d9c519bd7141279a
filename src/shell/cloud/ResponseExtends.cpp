/*
 * Turns an HTTP reply into a typed record and reports it, with the reply's status, through the
 * callback. A bad status, unreadable text and a complete record each have their own way out, and
 * each calls the callback at most once.
 */
#include "shell/cloud/ResponseExtends.h"

#include "engine/core/Debug.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/CloudJson.h"
#include "shell/cloud/NetworkUtility.h"

namespace VadevFramework::NetworkModule {

template <class T>
void ResponseExtends::Parse(const Platform::HttpResponse& resp, const RecordCallback<T>& callback) {
    if (!NetworkUtility::IsSuccessStatus(resp.status)) {
        if (callback) callback(false, nullptr, resp.status);
        return;
    }
    auto record = std::make_shared<T>();
    try {
        const auto root = nlohmann::json::parse(resp.body, nullptr, false);
        if (root.is_discarded()) throw CloudJson::Failure("the reply is not JSON");
        record->ReadFrom(CloudJson(root));
    } catch (const CloudJson::Failure& failure) {
        Engine::Debug::Log(std::string("解析失败") + failure.what());
        if (callback) callback(false, nullptr, resp.status);
        return;
    }
    // Stands outside the try, so a Failure thrown by the callback is not taken for unreadable text
    // and does not cause a second call.
    if (callback) callback(true, std::move(record), resp.status);
}

// The template's body is in this source file, so another record type needs its own instantiation
// here to link.
template void ResponseExtends::Parse<AppInfoData>(const Platform::HttpResponse&, const RecordCallback<AppInfoData>&);

}  // namespace VadevFramework::NetworkModule
