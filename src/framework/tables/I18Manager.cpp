/*
 * Turns a stored or device language value into the current language and its text prefix.
 * CheckLanguageEnvironment does the settling, at start-up and again on each real switch, and
 * SwitchLanguage sends its event last, so listeners already see the new state.
 */
#include "framework/tables/I18Manager.h"

#include <array>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"

namespace VadevFramework {
namespace {

using Engine::SystemLanguage;

// Language codes by the engine's language values 0 to 42.
constexpr std::array<const char*, 43> kCodes = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da", "nl", "en",
                                                "et", "fo", "fu", "fr", "de", "el", "he", "hu",      "is", "id", "it",
                                                "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",      "ru", "sr", "sk",
                                                "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw", "en"};

}  // namespace

void I18Manager::CheckLanguageEnvironment() {
    int value = Engine::PlayerPrefs::GetInt(LAN_KEY, -1);
    if (value < 0) value = static_cast<int>(Engine::Application::systemLanguage());
    m_Language = static_cast<SystemLanguage>(value);
    // Guards the table index below; m_Language has already taken the value by then.
    if (value >= static_cast<int>(kCodes.size())) return;
    // Only m_Language changes here: value stays 42, whose entry in kCodes is "en" too.
    if (m_Language == SystemLanguage::Unknown) m_Language = SystemLanguage::English;
    SetLang(kCodes[static_cast<size_t>(value)]);
}

void I18Manager::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) return;
    m_Language = language;
    // Must be stored before the next call, which reads the preference back.
    Engine::PlayerPrefs::SetInt(LAN_KEY, static_cast<int>(language));
    CheckLanguageEnvironment();
    EventSystemManager::Instance().Send(EngineEventID::OnLanguageChange);
}

void I18Manager::SetLang(std::string_view lan) {
    const size_t underscore = lan.find('_');
    // "zh_Hans" gives "zh", while "en" and a code starting with an underscore are kept whole.
    std::string prefix(underscore == 0 || underscore == std::string_view::npos ? lan : lan.substr(0, underscore));
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_LanguagePrefix = std::move(prefix);
}

}  // namespace VadevFramework
