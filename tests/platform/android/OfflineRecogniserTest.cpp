/*
 * Exercises the offline voice recogniser through requests to the Java call bridge. Added and
 * removed words wait until a commit, after which Say matches a spoken phrase against the active
 * list. A match is queued to the main thread and reaches the listening scene object when a frame
 * runs. Arguments travel as small JSON texts, each with a name and a value.
 */
#include "platform/android/OfflineRecogniser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/IMessageTarget.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

const std::string kBridge = "com.quorvel.orrincallbridge.OrrinCallBridge";

// A scene object that notes the messages sent to it by method name.
class Listener : public Engine::MonoBehaviour, public Engine::IMessageTarget {
public:
    bool ReceiveMessage(const std::string& method, const std::string& argument) override {
        // Messages other than the callback named in Call are reported as not handled and are not
        // recorded.
        if (method != "VoiceCallBack") return false;
        heard.push_back(argument);
        return true;
    }
    std::vector<std::string> heard;
};

// Values are strings on this interface, numbers and booleans included, as in "1" and "False".
std::string Param(const std::string& name, const std::string& value) {
    return nlohmann::json{{"name", name}, {"value", value}}.dump();
}

class OfflineRecogniserTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadDispatcher::Clear();
        MainThreadDispatcher::Instance();
        m_Side.Start();
        listener = Engine::GameObject::Create("VoiceMessageReceiver")->AddComponent<Listener>();
    }
    void TearDown() override {
        // Stopping the side first lets the clear drop whatever it had queued, so no callback
        // reaches the next test's listener.
        m_Side.Stop();
        MainThreadDispatcher::Clear();
        EngineTest::TearDown();
    }
    // Sends one "QVVoice." request through the call bridge.
    static void Call(const std::string& method, const std::vector<std::string>& args = {},
                     const std::string& object = "VoiceMessageReceiver") {
        nlohmann::json request{{"name", std::string("QVVoice.") + method},
                               {"args", args},
                               {"callback", {{"name", object}, {"method", "VoiceCallBack"}, {"param", ""}}}};
        JavaRuntime::CallStatic(kBridge, "onOrrinCall", {JavaValue(request.dump())});
    }
    static void AddEnglish(const std::string& word) {
        Call("addNormalInstruct",
             {Param("languageEnum", "1"), Param("name", word), Param("ignoreSoundEffect", "False")});
    }
    // Reads the active list in its stored order; words still waiting for a commit do not appear.
    std::vector<std::string> Words() const {
        std::vector<std::string> names;
        for (const auto& word : m_Side.Device().voiceWords) names.push_back(word.name);
        return names;
    }

    AndroidSide m_Side;
    Listener* listener = nullptr;
};

TEST_F(OfflineRecogniserTest, AddsAndRemovalsTakeEffectAtTheCommitInOrder) {
    AddEnglish("volume up ");
    Call("addInstructZH", {Param("name", "静音"), Param("pinyin", "jing yin"), Param("ignoreSoundEffect", "False")});
    // Neither add is visible before the commit.
    EXPECT_TRUE(Words().empty());
    Call("commit");
    EXPECT_EQ(Words(), (std::vector<std::string>{"volume up ", "静音"}));
    EXPECT_EQ(m_Side.Device().voiceWords[1].pinyin, "jing yin");
    // The name is given with its trailing space, exactly as it was added. This removal, the add
    // and the next removal wait together for the second commit, which leaves only "mute".
    Call("removeInstruct", {Param("languageEnum", "1"), Param("name", "volume up ")});
    AddEnglish("mute");
    Call("removeInstructZH", {Param("name", "静音")});
    Call("commit");
    EXPECT_EQ(Words(), std::vector<std::string>{"mute"});
    EXPECT_EQ(m_Side.Device().voiceCommits, 2);
}

TEST_F(OfflineRecogniserTest, AHeardWordCallsItsObjectBackOnTheMainThreadWithTheWordAsAdded) {
    AddEnglish("picture clarity ");
    Call("commit");
    // Matching ignores case and the trailing space, but the callback must carry the word as it was
    // added, "picture clarity ", so that the receiver can look it up by its own text.
    EXPECT_TRUE(m_Side.Say("Picture Clarity"));
    EXPECT_TRUE(listener->heard.empty()) << "queued to the main thread";
    RunFrames(1);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"picture clarity "});
}

TEST_F(OfflineRecogniserTest, AWordNotListenedForIsNotCalledBack) {
    NimboTest::LogCapture log;
    AddEnglish("mute");
    EXPECT_FALSE(m_Side.Say("mute")) << "not committed yet";
    EXPECT_TRUE(log.Contains("the recogniser knows no word \"mute\""));
    Call("commit");
    // Clearing needs no commit, unlike adding and removing: the next Say already fails.
    Call("clearAllInstruct");
    EXPECT_FALSE(m_Side.Say("mute"));
    RunFrames(1);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(OfflineRecogniserTest, NumberWordsAreMadeAndClearedApart) {
    AddEnglish("mute");
    // A word is made for each number from start to end, both included, as prefix, number and
    // subfix: "page " and 1 give "page 1". They become active at the commit like other words.
    Call("addNumberInstruct", {Param("languageEnum", "1"), Param("prefix", "page "), Param("subfix", ""),
                               Param("helpContent", "page N"), Param("startNumber", "1"), Param("endNumber", "3")});
    Call("commit");
    EXPECT_EQ(Words(), (std::vector<std::string>{"mute", "page 1", "page 2", "page 3"}));
    // This takes effect at once too, and leaves words added singly alone.
    Call("clearNumberInstruct");
    EXPECT_EQ(Words(), std::vector<std::string>{"mute"});
}

TEST_F(OfflineRecogniserTest, RequestsThatDoNotParseThrowAsJavaWould) {
    // The cases are missing parameters, a language that is no number, a flag that is neither True
    // nor False, text that is not JSON, a number range far too long to expand, and an unknown
    // method. 2000000000 still fits a 32-bit int, so that range is refused for its length, not for
    // a failed parse.
    const std::vector<std::pair<std::string, std::vector<std::string>>> bad = {
        {"addNormalInstruct", {Param("languageEnum", "1")}},
        {"addNormalInstruct", {Param("languageEnum", "x"), Param("name", "a"), Param("ignoreSoundEffect", "False")}},
        {"addInstructZH", {Param("name", "a"), Param("pinyin", "a"), Param("ignoreSoundEffect", "maybe")}},
        {"removeInstruct", {"not json"}},
        {"addNumberInstruct",
         {Param("languageEnum", "1"), Param("prefix", ""), Param("subfix", ""), Param("helpContent", ""),
          Param("startNumber", "0"), Param("endNumber", "2000000000")}},
        {"unknownMethod", {}},
    };
    for (const auto& [method, args] : bad) {
        SCOPED_TRACE(method);
        EXPECT_THROW(Call(method, args), JavaException);
    }
    // The commit would bring out any word that a refused request had left waiting.
    Call("commit");
    EXPECT_TRUE(Words().empty()) << "a refused request adds nothing";
    // The setting applies without a commit.
    Call("setIgnoreSoundEffect", {Param("isIgnore", "True")});
    EXPECT_TRUE(m_Side.Device().voiceIgnoreSoundEffect);
}

}  // namespace
}  // namespace Platform
