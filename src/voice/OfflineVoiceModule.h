#pragma once

#include <string>

#include "framework/core/MonoSingleton.h"
#include "voice/LANGUAGE.h"

namespace Quorvel::TMX {

// The offline recogniser on the Android side, one operation per call of the
// XR SDK's call bridge, each named "QVVoice." and the recogniser's method.
// A parameter travels as its name and its value's text (integers in decimal,
// flags "True" or "False"). Adds and removals take effect at the next
// Commit. An add or a removal in a language other than CHINESE and ENGLISH
// sends nothing; an English add sends no pinyin. The bridge reports nothing
// back, and nothing here catches: a bridge failure reaches the caller.
//
// The instance lives on the object "OfflineVoiceModule", kept across scene
// loads, from its first use to the end of the process. Main thread only.
class OfflineVoiceModule : public VadevFramework::MonoSingleton<OfflineVoiceModule> {
public:
    static constexpr const char* QV_VOICE_SERVICE = "QVVoice.";

    void AddInstruct(LANGUAGE language, const std::string& name, const std::string& pinyin, bool ignoreSoundEffect,
                     const std::string& callbackObj, const std::string& callbackMethod);
    void AddInstruct(LANGUAGE language, const std::string& name, const std::string& pinyin,
                     const std::string& callbackObj, const std::string& callbackMethod);
    void RemoveInstruct(LANGUAGE language, const std::string& name);
    void AddNumberInstruct(LANGUAGE language, const std::string& prefix, const std::string& subfix,
                           const std::string& helpContent, int startNumber, int endNumber,
                           const std::string& callbackObj, const std::string& callbackMethod);
    void Commit();
    void ClearNumberInstruct();
    void ClearAllInstruct();
    void SetIgnoreSoundEffect(bool isIgnore);
    // Marks the bridge initialised; nothing is sent.
    void Initialized() { m_Init = true; }

protected:
    void Awake() override;

private:
    bool m_Init = false;
};

}  // namespace Quorvel::TMX
