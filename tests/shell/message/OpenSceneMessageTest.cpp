/*
 * Delivers OPEN_SCENE_EVENT messages and follows each through its two steps: the param and
 * callback are stored in IOpenSceneModel, then the command the scene name stands for is resolved
 * from the container and run. A recording command notes the model's texts as it runs, which makes
 * the order of the steps visible. Failures are read from the log, while the model and the list of
 * runs tell how far a request got.
 */
#include "shell/message/OpenSceneMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/commands/ICommand.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

// Static because the container makes the command, so a test has no pointer to it. SetUp empties
// the list, or runs of an earlier test would count.
std::vector<std::string> s_Ran;

// A command that notes what it saw of the scene request when it ran.
class RecordingCommand : public ICommand {
public:
    // The model is read at the time of the run, so a command started before the store would note
    // other texts than the request's.
    void Execute() override {
        auto model = VadevFramework::Container::Resolve<IOpenSceneModel>();
        s_Ran.push_back(model->ParamJson() + " " + model->CallbackJson());
    }
    void Undo() override {}
};

class OpenSceneMessageTest : public NimboTest::AndroidShellTest {
protected:
    void SetUp() override {
        AndroidShellTest::SetUp();
        s_Ran.clear();
        // 14 is the key that the scene name Avatar leads to.
        VadevFramework::Container::Regist<ICommand, RecordingCommand>(Engine::Value(14));
        m_Model = VadevFramework::Container::Resolve<IOpenSceneModel>();
    }

    std::shared_ptr<IOpenSceneModel> m_Model;
};

TEST_F(OpenSceneMessageTest, StoresTheRequestThenRunsTheCommandOfTheScene) {
    Deliver(R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"Avatar","param":{"packagename":"a.b","skip":null},)"
            R"("callback":{"name":"X"}}})");
    EXPECT_EQ(s_Ran, std::vector<std::string>{R"({"packagename":"a.b","skip":null} {"name":"X"})"});
    EXPECT_EQ(m_Model->ParamDir(), (IOpenSceneModel::TextDictionary{{"packagename", "a.b"}})) << "nulls are skipped";
    EXPECT_EQ(m_Model->CallbackDir(), (IOpenSceneModel::TextDictionary{{"name", "X"}}));
}

TEST_F(OpenSceneMessageTest, RequestsAccumulateTheirEntriesAndReplaceTheirTexts) {
    Deliver(R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"Avatar","param":{"a":"1","b":"2"},"callback":""}})");
    EXPECT_TRUE(s_Ran.empty()) << "a callback that is a string is not an object";
    // The first request failed at its callback, but a and b were stored by then. This one
    // overwrites b and leaves a, so the dictionary ends as a=1, b=3 while the text holds the last
    // param alone.
    Deliver(R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"Avatar","param":{"b":"3"},"callback":{}}})");
    EXPECT_EQ(m_Model->ParamJson(), R"({"b":"3"})");
    EXPECT_EQ(m_Model->ParamDir(), (IOpenSceneModel::TextDictionary{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(s_Ran.size(), 1u);
}

TEST_F(OpenSceneMessageTest, AFailedRequestKeepsWhatItStoredAndRunsNoCommand) {
    struct Case {
        std::string data;
        std::string failure;
    };
    // Scene names are matched with their case, and a number is no name: 14 fails even though a
    // command is registered under that key. FantasySpace is a known name, so it gets as far as the
    // lookup of key 4.
    const Case cases[] = {
        {R"({"scene":"Avatar","param":{"packagename":"a.b","n":3},"callback":{}})",
         "a scene request's entry is not a string"},
        {R"({"scene":"avatar","param":{},"callback":{}})", "the scene is not a command name"},
        {R"({"scene":"14","param":{},"callback":{}})", "the scene is not a command name"},
        {R"({"scene":"FantasySpace","param":{},"callback":{}})", "no command is registered under 4"},
        {R"({"scene":"Avatar","callback":{}})", "field \"param\" is missing"},
        {R"({"scene":"Avatar","param":[1],"callback":{}})", "a scene request's value is not a JSON object"},
    };
    for (const Case& c : cases) {
        NimboTest::LogCapture log;
        Deliver(R"({"type":"OPEN_SCENE_EVENT","data":)" + c.data + "}");
        EXPECT_TRUE(log.Contains("Info:OPEN_SCENE_EVENT failed: " + c.failure)) << c.data;
        EXPECT_TRUE(s_Ran.empty()) << c.data;
    }
    // The first case put packagename in front of the bad n, so it was stored before the failure.
    EXPECT_EQ(m_Model->ParamDir().at("packagename"), "a.b") << "entries before the bad one stay";
}

TEST_F(OpenSceneMessageTest, TheUnregisteredCommandIsReportedByTheContainer) {
    NimboTest::LogCapture log;
    Deliver(R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"FantasySpace","param":{"k":"v"},"callback":{}}})");
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:Container Func:Resolve Type:Nimbo.ICommand Name:4 Info:Unregistered"));
    EXPECT_EQ(m_Model->ParamJson(), R"({"k":"v"})") << "the texts are stored before the command is resolved";
}

}  // namespace
}  // namespace Nimbo
