/*
 * Accepts an address by its leading scheme alone.
 */
#include "shell/util/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Nimbo {

bool WebAddress::StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size is compared first because std::equal reads as many characters of text as prefix
    // has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool WebAddress::IsWebPage(std::string_view address) {
    return StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
}

}  // namespace Nimbo
