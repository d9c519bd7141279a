#pragma once

#include <string>

namespace Platform {

// Which certificate authorities the platform's HTTPS transfers trust: the
// system's, or, when a deployment names a bundle of its own (a private
// cloud), that bundle instead. Peers and host names are verified either
// way. Callable from any thread.
class HttpTrust {
public:
    // A PEM file of authorities; empty: the system's.
    static void SetAuthorityFile(std::string pemPath);
    static std::string AuthorityFile();
};

}  // namespace Platform
