#pragma once

#include "shell/services/IGuideVoiceWords.h"

namespace Nimbo {

// The tour's spoken word as the settings feature resolves it from the
// container: each call goes to the offline recogniser's bridge, the word
// called back on the voice receiver's "GuideCallBack".
class GuideVoiceWordsFront : public IGuideVoiceWords {
public:
    void AddGuideWord(int language, const std::string& name, const std::string& pinyin) override;
    void RemoveWord(int language, const std::string& name) override;
    void Commit() override;
};

}  // namespace Nimbo
