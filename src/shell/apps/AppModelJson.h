#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/apps/AppModel.h"

namespace Nimbo {

// Reads the Android side's app texts: a JSON array of app records, or one
// record. A text that is not JSON, nests deeper than kMaxNesting, or holds
// another shape gives nothing, with one error line naming `where`.
class AppModelJson {
public:
    static constexpr int kMaxNesting = 32;

    AppModelJson() = delete;

    static std::optional<AppList> ParseList(const std::string& text, const std::string& where);
    static std::shared_ptr<AppModel> ParseOne(const std::string& text, const std::string& where);
};

}  // namespace Nimbo
