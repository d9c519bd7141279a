#include "platform/http/HttpTrust.h"

#include <mutex>

namespace Platform {
namespace {

std::mutex s_Lock;
std::string s_AuthorityFile;

}  // namespace

void HttpTrust::SetAuthorityFile(std::string pemPath) {
    std::lock_guard guard(s_Lock);
    s_AuthorityFile = std::move(pemPath);
}

std::string HttpTrust::AuthorityFile() {
    std::lock_guard guard(s_Lock);
    return s_AuthorityFile;
}

}  // namespace Platform
