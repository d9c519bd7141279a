#pragma once

#include <string>
#include <string_view>

namespace VadevFramework {

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits. Stateless;
// callable from any thread.
class MD5 {
public:
    // The digest of the text's bytes (UTF-8 as given).
    [[nodiscard]] static std::string Get(std::string_view data);

    // The digest of the file's bytes, read in blocks. A missing or unreadable
    // file logs "## Uni Error ## Cls:MD5 Func:GetMD5HashFromFile Info:..." and
    // gives the empty text.
    [[nodiscard]] static std::string GetMD5HashFromFile(const std::string& filepath);
};

}  // namespace VadevFramework
