#pragma once

#include <string_view>

namespace Nimbo {

// Whether an address from outside may be opened as a web page: http or
// https only (the scheme in any letter case), never file:, javascript:,
// intent: or any other scheme the Android side would act on.
class WebAddress {
public:
    WebAddress() = delete;
    static bool IsWebPage(std::string_view address);
    // Whether `text` begins with `prefix`, ASCII letters in either case.
    static bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
};

}  // namespace Nimbo
