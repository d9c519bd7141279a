#pragma once

#include <string>

#include "engine/base/ErrorOr.h"
#include "shell/cloud/NetworkMode.h"

namespace VadevFramework::NetworkModule {

// Where the cloud is: a deployment setting, never written in the code. Three
// kinds of endpoint (the AR service for store records, the mobile service for
// media display, cloud storage for avatars), each with a release, a
// development and a test address; the mobile service's development and test
// sets share one pre-release address. The AR and mobile bases end with "/",
// the cloud-storage base does not.
//
// The addresses come from the file "cloud.json" in the app's data folder,
// from the environment variable NIMBO_CLOUD_URL (a base address, laid out as
// Local lays it), or, with neither, from the local cloud the host starts.
// Install makes a set current for StrDef; until then every address is empty
// and every request fails with a clear line. Main thread only.
struct CloudEndpoints {
    struct Set {
        std::string arService;
        std::string quorvelHost;
        std::string quorvelCloud;
    };
    Set release;
    Set dev;
    Set test;
    // A PEM bundle of the authorities to trust instead of the system's (a
    // private cloud's); empty: the system's. Install hands it to HttpTrust.
    std::string authorityFile;

    static constexpr const char* kFileName = "cloud.json";
    static constexpr const char* kEnvironmentVariable = "NIMBO_CLOUD_URL";

    // Whether an AR or mobile service base is well formed: http(s), ending with "/".
    static bool IsServiceBase(const std::string& address);

    // The layout of one server that serves every kind under mode prefixes
    // (trailing "/" of the base ignored):
    // base + "/release/ar/", "/release/mobile/", "/release/cloud", "/dev/…",
    // with the shared pre-release mobile address base + "/pre/mobile/".
    static CloudEndpoints Local(const std::string& baseUrl);
    // {"release": {"arService": …, "quorvelHost": …, "quorvelCloud": …}, "dev": {…}, "test": {…},
    //  "authorityFile": "…" (optional)}; every address must be an http(s) address.
    // A base that breaks the slash rule is mended, with a warning naming it.
    static Engine::ErrorOr<CloudEndpoints> Parse(const std::string& text);
    static constexpr const char* kNothingConfigured = "no cloud is configured";
    // The configured set (cloud.json in `dataFolder`, else the environment),
    // or an error saying why none is: kNothingConfigured when neither is there.
    static Engine::ErrorOr<CloudEndpoints> Configured(const std::string& dataFolder);

    const Set& ForMode(NetworkMode mode) const;

    static void Install(const CloudEndpoints& endpoints);
    static const CloudEndpoints& Current();
};

}  // namespace VadevFramework::NetworkModule
