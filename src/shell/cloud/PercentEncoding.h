#pragma once

#include <string>
#include <string_view>

namespace VadevFramework::NetworkModule {

// Percent-encoding of texts from the cloud or the Android side before they
// become part of an address, so that a "/", "?", "#" or ".." in them cannot
// change which resource is asked for: every byte but the unreserved ones
// (letters, digits, "-", ".", "_", "~") is written as "%XX". A path segment
// of only dots is encoded too ("." as "%2E"). Stateless.
class PercentEncoding {
public:
    static std::string Encode(std::string_view text);
    static std::string EncodePathSegment(std::string_view segment);
};

}  // namespace VadevFramework::NetworkModule
