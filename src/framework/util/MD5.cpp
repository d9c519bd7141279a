/*
 * Computes MD5 digests through OpenSSL's EVP functions and returns them as hexadecimal text. Both
 * entry points take the same path: Begin prepares a context, Update feeds it bytes, and Finish
 * closes it and writes the digits. A failure is logged through UniError and gives the empty text,
 * which no finished digest equals.
 */
#include "framework/util/MD5.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context Begin() {
    Context context(EVP_MD_CTX_new());
    // A null context is the one sign of failure, whether allocation or initialisation failed;
    // reset also frees the unusable context.
    if (context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) context.reset();
    return context;
}

bool Update(const Context& context, const void* data, size_t size) {
    return EVP_DigestUpdate(context.get(), data, size) == 1;
}

// The empty text when the digest could not be finished.
std::string Finish(const Context& context) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xAF is written as "af".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

void LogMD5Error(std::string_view function, const std::string& info) { UniError::Log("MD5", function, info); }

}  // namespace

std::string MD5::Get(std::string_view data) {
    Context context = Begin();
    std::string hex;
    if (context && Update(context, data.data(), data.size())) hex = Finish(context);
    if (hex.empty()) LogMD5Error("Get", "digest failed");
    return hex;
}

std::string MD5::GetMD5HashFromFile(const std::string& filepath) {
    auto fail = [&filepath](const char* what, const char* detail = nullptr) {
        // The parentheses make the first sum a std::string; `what + " "` alone would add two
        // pointers and not compile.
        LogMD5Error("GetMD5HashFromFile", what + (" " + filepath) + (detail ? std::string(": ") + detail : ""));
        return std::string();
    };
    std::ifstream file(filepath, std::ios::binary);
    if (!file) return fail("cannot open", std::strerror(errno));
    Context context = Begin();
    if (!context) return fail("digest failed for");
    std::array<char, 64 * 1024> block;
    while (file) {
        file.read(block.data(), block.size());
        // The final short read sets eof and fail but not bad, so its bytes, counted by gcount, are
        // still hashed before the loop ends. An empty file feeds zero bytes and gets the digest of
        // empty input.
        if (file.bad()) return fail("cannot read", std::strerror(errno));
        if (!Update(context, block.data(), static_cast<size_t>(file.gcount()))) return fail("digest failed for");
    }
    std::string hex = Finish(context);
    return hex.empty() ? fail("digest failed for") : hex;
}

}  // namespace VadevFramework
