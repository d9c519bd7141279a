/*
 * Turns a message that arrives as a method name and a text into a call of the matching handler,
 * each of which sends one event and shows one toast.
 */
#include "voice/VoiceMessageReceiver.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/GuideEventID.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

constexpr float kToastSeconds = 1;

}  // namespace

void VoiceMessageReceiver::Awake() {
    MonoSingleton::Awake();
    gameObject()->SetName(kObjName);
    // Read back from the object after SetName, so ObjName() is empty until Awake has run.
    m_ObjName = gameObject()->name();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void VoiceMessageReceiver::VoiceCallBack(const std::string& msg) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::Voice,
                                                        Engine::ObjectArray{msg});
    Toast::Show(msg, kToastSeconds);
}

void VoiceMessageReceiver::GuideCallBack(const std::string& msg) {
    Toast::Show(msg, kToastSeconds);
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::GuideEventID::GetVoiceMsg,
                                                        Engine::ObjectArray{msg});
}

bool VoiceMessageReceiver::ReceiveMessage(const std::string& method, const std::string& argument) {
    // The match is exact, including case. An unknown name returns false without an event or a
    // toast, which tells the caller that nobody took the message.
    if (method == "VoiceCallBack")
        VoiceCallBack(argument);
    else if (method == "GuideCallBack")
        GuideCallBack(argument);
    else
        return false;
    return true;
}

}  // namespace Nimbo
