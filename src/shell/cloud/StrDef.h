#pragma once

#include <string>

#include "shell/cloud/NetworkMode.h"

namespace VadevFramework::NetworkModule {

// The three base addresses of the current mode, taken from the installed
// CloudEndpoints: the AR service (store records), the mobile service (media
// display) and cloud storage (avatars). The release set until ChangeMode.
// Main thread only.
class StrDef {
public:
    static const std::string& AR_SERVICE();
    static const std::string& QUORVEL_HOST();
    static const std::string& QUORVEL_CLOUD();

    // Test and Dev take their sets, anything else the release set.
    static void ChangeMode(NetworkMode mode);

private:
    static void EnsureSet();

    static inline std::string ar_service;
    static inline std::string quorvel_host;
    static inline std::string quorvel_cloud;
    static inline bool s_Chosen = false;
};

}  // namespace VadevFramework::NetworkModule
