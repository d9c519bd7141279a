#pragma once

#include <string>

#include "framework/events/EventRegisterHelper.h"
#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// Waits until the wearer says one word: [0] is a language-table key whose
// text is the word (in Chinese "word|pinyin"; the recogniser's language is
// the language table's "LanguageEnum", 0 Chinese, else English). The word
// goes straight to the recogniser (IGuideVoiceWords) when the command
// starts; guide event 3000004 (GetVoiceMsg) carrying exactly that word
// removes it again and completes the step. Finishing stops listening; the
// word stays with the recogniser.
class GuideVoiceCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "GuideVoiceCommand";
    static constexpr const char* m_LanguageEnumKey = "LanguageEnum";

    void SetParam(const Engine::ObjectArray& param) override;
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnGetVoiceMsg(int key, const Engine::ObjectArray& param);

private:
    int RecogniserLanguage() const { return m_LanguageEnum != 0 ? 1 : 0; }

    std::string m_VoiceMsg;
    std::string m_PingYing;
    int m_LanguageEnum = 0;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
