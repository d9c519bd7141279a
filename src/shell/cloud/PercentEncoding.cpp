#include "shell/cloud/PercentEncoding.h"

#include <algorithm>

namespace VadevFramework::NetworkModule {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string PercentEncoding::EncodePathSegment(std::string_view segment) {
    if (!segment.empty() && std::all_of(segment.begin(), segment.end(), [](char c) { return c == '.'; })) {
        std::string out;
        for (std::size_t i = 0; i < segment.size(); ++i) AppendEscaped(out, '.');
        return out;
    }
    return Encode(segment);
}

}  // namespace VadevFramework::NetworkModule
