/*
 * Builds the address for a store-record lookup and sends it; both kinds of lookup end in one
 * shared step that reads the reply into an AppInfoData record. The response lambda owns the
 * caller's callback and captures nothing of the task, so the task object may be gone when the
 * reply arrives.
 */
#include "shell/cloud/QueryAppInfoTask.h"

#include "shell/cloud/NetworkUtility.h"
#include "shell/cloud/PercentEncoding.h"
#include "shell/cloud/StrDef.h"

namespace VadevFramework::NetworkModule {

void QueryAppInfoTask::Query(const std::string& AppId, const std::string& languageType, Callback callback) const {
    Get(StrDef::AR_SERVICE() + "out/storeApp/previewStoreAppInfo/" + PercentEncoding::EncodePathSegment(AppId) + "/" +
            PercentEncoding::EncodePathSegment(languageType),
        std::move(callback));
}

void QueryAppInfoTask::QueryByPath(const std::string& packagePath, const std::string& languageType,
                                   Callback callback) const {
    // The language is a path segment, so text made only of dots is encoded as well. The package
    // path is a query value, where plain encoding is enough: "a/b" goes out as "a%2Fb".
    Get(StrDef::AR_SERVICE() + "out/storeApp/getStoreAppInfoByPath/" +
            PercentEncoding::EncodePathSegment(languageType) + "?path=" + PercentEncoding::Encode(packagePath),
        std::move(callback));
}

void QueryAppInfoTask::Get(std::string url, Callback callback) {
    Platform::HttpRequest request;
    request.url = std::move(url);
    NetworkUtility::Send(std::move(request), [callback = std::move(callback)](const Platform::HttpRequest& req,
                                                                              const Platform::HttpResponse& resp) {
        NetworkUtility::OnResponse<AppInfoData>(req, resp, callback);
    });
}

}  // namespace VadevFramework::NetworkModule
