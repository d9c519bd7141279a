/*
 * Turns a localised table text into a number, so the table itself says which language is in use.
 */
#include "shell/util/LanguageEnum.h"

#include <charconv>
#include <string>

#include "framework/tables/TDLanguage.h"

namespace Nimbo {

int LanguageEnum::Value() {
    const std::string text = VadevFramework::TDLanguageTable::Get("LanguageEnum");
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1" gives 1, "1a" gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace Nimbo
