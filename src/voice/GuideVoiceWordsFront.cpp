/*
 * Adapts the guide-word interface to the offline voice module, turning the plain int into its
 * LANGUAGE and supplying the callback object and method name.
 */
#include "voice/GuideVoiceWordsFront.h"

#include "voice/OfflineVoiceModule.h"
#include "voice/VoiceMessageReceiver.h"

namespace Nimbo {

using Quorvel::TMX::LANGUAGE;
using Quorvel::TMX::OfflineVoiceModule;

void GuideVoiceWordsFront::AddGuideWord(int language, const std::string& name, const std::string& pinyin) {
    // The cast does not check its value: callers pass 0 for Chinese or 1 for English.
    OfflineVoiceModule::Instance().AddInstruct(static_cast<LANGUAGE>(language), name, pinyin,
                                               VoiceMessageReceiver::Instance().ObjName(), "GuideCallBack");
}

void GuideVoiceWordsFront::RemoveWord(int language, const std::string& name) {
    OfflineVoiceModule::Instance().RemoveInstruct(static_cast<LANGUAGE>(language), name);
}

void GuideVoiceWordsFront::Commit() { OfflineVoiceModule::Instance().Commit(); }

}  // namespace Nimbo
