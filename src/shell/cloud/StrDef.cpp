/*
 * Hands out the base addresses of the chosen mode and falls back to the release set on the first
 * read if none was chosen.
 */
#include "shell/cloud/StrDef.h"

#include "shell/cloud/CloudEndpoints.h"

namespace VadevFramework::NetworkModule {

void StrDef::EnsureSet() {
    if (!s_Chosen) ChangeMode(NetworkMode::Release);
}

const std::string& StrDef::AR_SERVICE() {
    EnsureSet();
    return ar_service;
}

const std::string& StrDef::QUORVEL_HOST() {
    EnsureSet();
    return quorvel_host;
}

const std::string& StrDef::QUORVEL_CLOUD() {
    EnsureSet();
    return quorvel_cloud;
}

// Copies the addresses into the statics, so a reference returned earlier shows the new address
// after a change.
void StrDef::ChangeMode(NetworkMode mode) {
    const CloudEndpoints::Set& set = CloudEndpoints::Current().ForMode(mode);
    ar_service = set.arService;
    quorvel_host = set.quorvelHost;
    quorvel_cloud = set.quorvelCloud;
    s_Chosen = true;
}

}  // namespace VadevFramework::NetworkModule
