/*
 * Teaches the recogniser one word and completes the step when that word is heard. SetParam reads
 * the word from the language table, OnStart registers for the message and adds the word, and
 * OnGetVoiceMsg compares, cleans up and finishes. Recogniser errors are logged here and do not
 * travel up into the step that runs the command.
 */
#include "settings/guide/GuideVoiceCommand.h"

#include <charconv>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/services/IGuideVoiceWords.h"

namespace Nimbo {
namespace {

using VadevFramework::GuideEventID;
using VadevFramework::OnEvent;

// Register and UnRegister are both given a value built here, so they name the same method and
// object.
OnEvent VoiceMsgListener(GuideVoiceCommand* command) {
    return OnEvent::Bind<&GuideVoiceCommand::OnGetVoiceMsg>(command);
}

std::shared_ptr<IGuideVoiceWords> GuideVoiceWords() {
    std::shared_ptr<IGuideVoiceWords> words = VadevFramework::Container::Resolve<IGuideVoiceWords>();
    if (!words) throw std::runtime_error("GuideVoiceCommand: no IGuideVoiceWords");
    return words;
}

}  // namespace

void GuideVoiceCommand::SetParam(const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const std::string language = VadevFramework::TDLanguageTable::Get(m_LanguageEnumKey);
    // Text that does not begin with a number leaves m_LanguageEnum as it was, 0 in a new command,
    // and the word is then read in the Chinese form.
    auto [end, error] = std::from_chars(language.data(), language.data() + language.size(), m_LanguageEnum);
    if (language.empty() || error != std::errc() || end != language.data() + language.size())
        Engine::Debug::LogError("GuideVoiceCommand: \"" + language + "\" is no language number");
    const std::string value = VadevFramework::TDLanguageTable::Get(param.front().ToString());
    if (m_LanguageEnum != 0) {
        m_VoiceMsg = value;
        return;
    }
    const size_t bar = value.find('|');
    m_VoiceMsg = value.substr(0, bar);
    // For "a|b|c" the first bar is at 1 and the next at 3, so one character is taken from position
    // 2: "b". For "a|b" no second bar is found, the count becomes huge and substr cuts it at the
    // end of the text, again "b". Without a bar the whole text is the word and the pinyin stays
    // empty.
    if (bar != std::string::npos) m_PingYing = value.substr(bar + 1, value.find('|', bar + 1) - bar - 1);
}

void GuideVoiceCommand::OnStart() {
    try {
        // Registered before the word is committed, so a message that follows at once is not
        // missed.
        m_Events.Register(GuideEventID::GetVoiceMsg, VoiceMsgListener(this));
        std::shared_ptr<IGuideVoiceWords> words = GuideVoiceWords();
        words->AddGuideWord(RecogniserLanguage(), m_VoiceMsg, RecogniserLanguage() == 0 ? m_PingYing : "");
        words->Commit();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    }
}

void GuideVoiceCommand::OnGetVoiceMsg(int, const Engine::ObjectArray& param) {
    // Any other word is ignored and the command goes on listening.
    if (param.empty() || param.front().ToString() != m_VoiceMsg) return;
    try {
        m_Events.UnRegister(GuideEventID::GetVoiceMsg, VoiceMsgListener(this));
        std::shared_ptr<IGuideVoiceWords> words = GuideVoiceWords();
        words->RemoveWord(RecogniserLanguage(), m_VoiceMsg);
        words->Commit();
        FinishStep();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    }
}

// Needed when the step ends before the word was heard, as the listener is then still registered.
void GuideVoiceCommand::OnFinish(bool) { m_Events.UnRegister(GuideEventID::GetVoiceMsg, VoiceMsgListener(this)); }

}  // namespace Nimbo
