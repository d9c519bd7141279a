#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"
#include "shell/cloud/CommonParam.h"
#include "shell/cloud/MediaDisplayData.h"

namespace VadevFramework::NetworkModule {

// Asks the mobile service for the media-display groups of a skill (a page):
// a JSON POST to QUORVEL_HOST + "v2.1/media/display" with a new request id.
// The reply is success for a success status, even when it reads only in
// part (then the envelope fields read so far are set and the rest stay
// empty; callers check Object). Holds no state; requests do not wait for
// each other. Main thread only.
class QueryMediaDisplayTask {
public:
    struct Param {
        CommonParam common;
        std::string skillId;
    };

    struct Result : ResultBase {
        std::optional<std::vector<MediaDisplayData>> Object;  // the member "object"
    };

    using Callback = std::function<void(bool success, std::shared_ptr<Result> result)>;

    void Query(const Param& param, Callback callback) const;
    // The request Query sends: headers "Content-Type", "Quorvel-AccountToken" (empty),
    // "Quorvel-RequestId" (new), "Quorvel-AccountId" (empty), in this order, and the
    // body {"intent", "language", "skillId"}.
    static Platform::HttpRequest MakeRequest(const Param& param);

    // The media-display handler: (success, result) with a null result when not success.
    static void OnMediaDisplayResponse(const Platform::HttpRequest& req, const Platform::HttpResponse& resp,
                                       const Callback& callback);
};

}  // namespace VadevFramework::NetworkModule
