#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "framework/tables/TDLanguage.h"

namespace Nimbo {

// The interface language the language table names under "LanguageEnum" (0
// Chinese, 1 English), or nothing when its text is not a whole number.
inline std::optional<int> LanguageEnum() {
    const std::string text = VadevFramework::TDLanguageTable::Get("LanguageEnum");
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Nimbo
