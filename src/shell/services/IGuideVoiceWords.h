#pragma once

#include <string>

namespace Nimbo {

// The offline recogniser as the guided tour reaches it: the tour's
// spoken-word command adds its word with the voice receiver's guide
// callback ("GuideCallBack", which raises guide event 3000004), removes it
// once heard, and commits. Languages as the recogniser numbers them: 0
// Chinese (with pinyin), 1 English. The voice feature registers its front
// under this interface (VoiceClasses). Main thread only.
class IGuideVoiceWords {
public:
    virtual ~IGuideVoiceWords() = default;
    virtual void AddGuideWord(int language, const std::string& name, const std::string& pinyin) = 0;
    virtual void RemoveWord(int language, const std::string& name) = 0;
    virtual void Commit() = 0;
};

}  // namespace Nimbo
