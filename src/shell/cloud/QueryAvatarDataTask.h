#pragma once

#include <string>

#include "shell/cloud/NetworkUtility.h"

namespace VadevFramework::NetworkModule {

// The avatar catalogue and the wearer's figure in cloud storage, with the
// wearer's token as a bearer header (never logged). Replies are handed on as
// text with their status, error replies included: the avatar editor judges
// them. Holds no state. Main thread only.
class QueryAvatarDataTask {
public:
    // GET QUORVEL_CLOUD + "/v1/api/resources/figures".
    void GetAvatarData(const std::string& token, TextCallback callback) const;
    // POST QUORVEL_CLOUD + "/v1/api/figures" with `jsonString` as the body.
    void PushAvatarData(const std::string& token, const std::string& jsonString, TextCallback callback) const;

private:
    static void Send(Platform::HttpRequest request, const std::string& token, TextCallback callback);
};

}  // namespace VadevFramework::NetworkModule
