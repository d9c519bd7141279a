/*
 * Calls the module's operations and compares what each one puts on the call bridge: the method
 * name, the parameters in order and, for adds, the callback's object and method. The first test
 * pins the exact text of a request, while the others use the shorter form from TakeCalls.
 */
#include "voice/OfflineVoiceModule.h"

#include <gtest/gtest.h>

#include "voice/VoiceTest.h"

namespace Quorvel::TMX {
namespace {

class OfflineVoiceModuleTest : public NimboTest::VoiceTest {
protected:
    static OfflineVoiceModule& Module() { return OfflineVoiceModule::Instance(); }
};

TEST_F(OfflineVoiceModuleTest, AnEnglishAddSendsItsParametersInOrderAndNoPinyin) {
    // The pinyin argument does not appear in an English request. The language number and the flag
    // travel as strings, "1" and "True", and each argument is JSON text inside a JSON string,
    // which is why its quotes are escaped.
    Module().AddInstruct(LANGUAGE::ENGLISH, "volume up", "ignored", true, "VoiceMessageReceiver", "VoiceCallBack");
    EXPECT_EQ(TakeTexts(),
              std::vector<std::string>{
                  R"({"name":"QVVoice.addNormalInstruct","args":["{\"name\": \"languageEnum\",\"value\": \"1\"}",)"
                  R"("{\"name\": \"name\",\"value\": \"volume up\"}",)"
                  R"("{\"name\": \"ignoreSoundEffect\",\"value\": \"True\"}"],)"
                  R"("callback":{"name":"VoiceMessageReceiver","method":"VoiceCallBack","param":""}})"});
}

TEST_F(OfflineVoiceModuleTest, EveryOperationIsOneCallOfItsMethod) {
    // The sound flag is left out here, and the request then carries False.
    Module().AddInstruct(LANGUAGE::CHINESE, "静音", "jing yin", "Obj", "Method");
    Module().RemoveInstruct(LANGUAGE::ENGLISH, "mute");
    Module().RemoveInstruct(LANGUAGE::CHINESE, "静音");
    Module().AddNumberInstruct(LANGUAGE::CHINESE, "第", "页", "help", 1, 9, "Obj", "Method");
    Module().Commit();
    Module().ClearNumberInstruct();
    Module().ClearAllInstruct();
    Module().SetIgnoreSoundEffect(true);
    // Initialized adds no request: the expected list ends with the call before it.
    Module().Initialized();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                               "addInstructZH(name=静音,pinyin=jing yin,ignoreSoundEffect=False)->Obj.Method",
                               "removeInstruct(languageEnum=1,name=mute)",
                               "removeInstructZH(name=静音)",
                               "addNumberInstruct(languageEnum=0,prefix=第,subfix=页,helpContent=help,startNumber=1,"
                               "endNumber=9)->Obj.Method",
                               "commit()",
                               "clearNumberInstruct()",
                               "clearAllInstruct()",
                               "setIgnoreSoundEffect(isIgnore=True)",
                           }));
}

TEST_F(OfflineVoiceModuleTest, AnotherLanguageSendsNothing) {
    // 2 is neither CHINESE, sent as 0, nor ENGLISH, sent as 1. Both operations then return without
    // sending a request.
    Module().AddInstruct(static_cast<LANGUAGE>(2), "word", "", "Obj", "Method");
    Module().RemoveInstruct(static_cast<LANGUAGE>(2), "word");
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(OfflineVoiceModuleTest, TheModuleLivesOnItsNamedObjectAcrossSceneLoads) {
    Engine::GameObject* object = Module().gameObject();
    EXPECT_EQ(object->name(), "OfflineVoiceModule");
    EXPECT_TRUE(object->survivesSceneLoad());
}

}  // namespace
}  // namespace Quorvel::TMX
