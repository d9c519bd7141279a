/*
 * Fetches the language text from the table on each call and accepts it only if the whole of it
 * parses as an int.
 */
#include "voice/RecogniserLanguage.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "framework/tables/TDLanguage.h"
#include "voice/LANGUAGE.h"
#include "voice/OfflineVoiceCommandLogic.h"

namespace Nimbo {

int RecogniserLanguage::Read(std::string_view reader) {
    const std::string language = VadevFramework::TDLanguageTable::Get(OfflineVoiceCommandLogic::m_LanguageEnumKey);
    int value = 0;
    auto [end, error] = std::from_chars(language.data(), language.data() + language.size(), value);
    // Both tests are needed: "1a" parses as 1 without an error but stops before the "a". Empty or
    // overflowing text sets the error instead.
    if (error == std::errc() && end == language.data() + language.size()) return value;
    Engine::Debug::LogError(std::string(reader) + ": the language \"" + language +
                            "\" is not an integer; the words take the English path");
    return static_cast<int>(Quorvel::TMX::LANGUAGE::ENGLISH);
}

}  // namespace Nimbo
