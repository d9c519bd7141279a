#pragma once

#include <string>

#include "engine/core/IMessageTarget.h"
#include "framework/core/MonoSingleton.h"

namespace Nimbo {

// The scene object "VoiceMessageReceiver", on which the offline recogniser
// reports a recognised word by method name: "VoiceCallBack" for the words
// of the voice registry (Android event Voice with the word, then the word
// as a one-second text toast), "GuideCallBack" for the guided tour's word
// (the toast first, then guide event GetVoiceMsg). Every word this system
// adds names this object as its callback object. Lives, kept across scene
// loads, from its first use to the end of the process. Main thread only.
class VoiceMessageReceiver : public VadevFramework::MonoSingleton<VoiceMessageReceiver>, public Engine::IMessageTarget {
public:
    static constexpr const char* kObjName = "VoiceMessageReceiver";

    const std::string& ObjName() const { return m_ObjName; }
    void VoiceCallBack(const std::string& msg);
    void GuideCallBack(const std::string& msg);

    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

protected:
    void Awake() override;

private:
    std::string m_ObjName;
};

}  // namespace Nimbo
