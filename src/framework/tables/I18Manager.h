#pragma once

#include <string>
#include <string_view>

#include "engine/core/SystemLanguage.h"
#include "framework/core/Singleton.h"

namespace VadevFramework {

// Settles the current language and its short prefix, which chooses the
// language table at start-up ("zh" for both Chinese values, "ja", "en", ...).
// The language is the player preference "lan_key" when it holds 0 or more,
// else the device's language; an unknown language (42) becomes English. A
// value past 42 keeps the prefix as it was (none at first). Switching the
// language stores it, settles the prefix again and sends the engine event
// OnLanguageChange; the texts already read stay those of the table chosen at
// start-up. Main thread only.
class I18Manager : public Singleton<I18Manager> {
public:
    static constexpr const char* LAN_KEY = "lan_key";

    // Called once at start-up, before the tables are read.
    void Initialized() { CheckLanguageEnvironment(); }
    void CheckLanguageEnvironment();
    void SwitchLanguage(Engine::SystemLanguage language);
    // The prefix of a language code: the code up to its first underscore
    // (unless that is its first character), in lower case.
    void SetLang(std::string_view lan);

    // Empty until settled.
    const std::string& LangugePrefix() const { return m_LanguagePrefix; }
    Engine::SystemLanguage Language() const { return m_Language; }

private:
    Engine::SystemLanguage m_Language = Engine::SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace VadevFramework
