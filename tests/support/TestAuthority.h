#pragma once

#include <filesystem>

namespace NimboTest {

// A certificate authority made for one test, and a server certificate it
// signs for 127.0.0.1, written as PEM files into `folder`: authority.pem
// (what a client trusts), server.pem and server.key (what a TLS server
// serves). Valid from now for a day.
struct TestAuthority {
    std::filesystem::path authority;
    std::filesystem::path certificate;
    std::filesystem::path key;

    static TestAuthority Make(const std::filesystem::path& folder);
};

}  // namespace NimboTest
