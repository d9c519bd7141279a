/*
 * Turns each operation on the recogniser's words into one named request and hands it to
 * CallBridge. The helpers at the top build the name and do the sending, with or without a
 * callback; the public methods choose the name and add parameters. No list of words is kept on
 * this side, so a repeated add or the removal of an unknown word is passed on like any other call.
 */
#include "voice/OfflineVoiceModule.h"

#include "shell/tmx/CallBridge.h"

namespace Quorvel::TMX {
namespace {

Request Named(const char* method) {
    // Named("commit") gives "QVVoice.commit". The std::string wrap is needed because two character
    // pointers cannot be joined with +.
    return Request::Build().Name(std::string(OfflineVoiceModule::QV_VOICE_SERVICE) + method);
}

void Send(Request& request) { CallBridge::callAndroid(request); }

void SendWithCallback(Request& request, const std::string& callbackObj, const std::string& callbackMethod) {
    // The callback has to be on the request before callAndroid receives it; attached afterwards it
    // would miss the call.
    request.AndroidCallback(CallBridge::createCallback(callbackObj, callbackMethod));
    CallBridge::callAndroid(request);
}

}  // namespace

void OfflineVoiceModule::Awake() {
    // The override replaces the base's Awake, so the base's part runs only through this call.
    MonoSingleton::Awake();
    m_Init = true;
    Engine::Object::DontDestroyOnLoad(gameObject());
    gameObject()->SetName("OfflineVoiceModule");
}

void OfflineVoiceModule::AddInstruct(LANGUAGE language, const std::string& name, const std::string& pinyin,
                                     bool ignoreSoundEffect, const std::string& callbackObj,
                                     const std::string& callbackMethod) {
    // The two languages use different methods: the English one is told its language by number, the
    // Chinese one implies it and takes the pinyin. With any other language no callback is created
    // either.
    if (language == LANGUAGE::ENGLISH) {
        Request request = Named("addNormalInstruct");
        request.Param("languageEnum", static_cast<int>(LANGUAGE::ENGLISH))
            .Param("name", name)
            .Param("ignoreSoundEffect", ignoreSoundEffect);
        SendWithCallback(request, callbackObj, callbackMethod);
    } else if (language == LANGUAGE::CHINESE) {
        Request request = Named("addInstructZH");
        request.Param("name", name).Param("pinyin", pinyin).Param("ignoreSoundEffect", ignoreSoundEffect);
        SendWithCallback(request, callbackObj, callbackMethod);
    }
}

void OfflineVoiceModule::AddInstruct(LANGUAGE language, const std::string& name, const std::string& pinyin,
                                     const std::string& callbackObj, const std::string& callbackMethod) {
    AddInstruct(language, name, pinyin, false, callbackObj, callbackMethod);
}

void OfflineVoiceModule::RemoveInstruct(LANGUAGE language, const std::string& name) {
    if (language == LANGUAGE::ENGLISH) {
        Request request = Named("removeInstruct");
        request.Param("languageEnum", static_cast<int>(LANGUAGE::ENGLISH)).Param("name", name);
        Send(request);
    } else if (language == LANGUAGE::CHINESE) {
        Request request = Named("removeInstructZH");
        request.Param("name", name);
        Send(request);
    }
}

void OfflineVoiceModule::AddNumberInstruct(LANGUAGE language, const std::string& prefix, const std::string& subfix,
                                           const std::string& helpContent, int startNumber, int endNumber,
                                           const std::string& callbackObj, const std::string& callbackMethod) {
    // Unlike AddInstruct, this does not branch on the language: whatever value comes in is sent as
    // its integer, and the two numbers go out as given, without a check of their order.
    Request request = Named("addNumberInstruct");
    request.Param("languageEnum", static_cast<int>(language))
        .Param("prefix", prefix)
        .Param("subfix", subfix)
        .Param("helpContent", helpContent)
        .Param("startNumber", startNumber)
        .Param("endNumber", endNumber);
    SendWithCallback(request, callbackObj, callbackMethod);
}

void OfflineVoiceModule::Commit() {
    Request request = Named("commit");
    Send(request);
}

void OfflineVoiceModule::ClearNumberInstruct() {
    Request request = Named("clearNumberInstruct");
    Send(request);
}

void OfflineVoiceModule::ClearAllInstruct() {
    Request request = Named("clearAllInstruct");
    Send(request);
}

void OfflineVoiceModule::SetIgnoreSoundEffect(bool isIgnore) {
    Request request = Named("setIgnoreSoundEffect");
    request.Param("isIgnore", isIgnore);
    Send(request);
}

}  // namespace Quorvel::TMX
