#pragma once

#include <string>
#include <string_view>

namespace Nimbo {

// Replaces every occurrence of `from` (not empty) by `to`, left to right;
// replaced text is not searched again.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace Nimbo
