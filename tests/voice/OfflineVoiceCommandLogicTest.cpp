/*
 * Registers keys of a small language table with the offline command logic, compares the requests
 * that reach the recogniser, and then feeds recognised words back to see which action runs. Both
 * directions meet on the word's text: the text sent when a key is registered is also the one its
 * action is stored under. TakeCalls consumes what it returns, so an expectation covers just the
 * requests since the previous take. The logic holds on to the language it found when its instance
 * was made, so a test that changes language midway destroys that instance first.
 */
#include "voice/OfflineVoiceCommandLogic.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TDLanguage.h"
#include "support/LogCapture.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

// The callback part that TakeCalls appends to an add request; removals and commits carry none.
const std::string kAdd = "->VoiceMessageReceiver.VoiceCallBack";

class OfflineVoiceCommandLogicTest : public NimboTest::VoiceTest {
protected:
    static OfflineVoiceCommandLogic& Logic() { return OfflineVoiceCommandLogic::Instance(); }
    // An action that notes its name.
    OfflineVoiceCommandLogic::Action Note(std::string name) {
        // The name is captured by value because the logic keeps the action after Note has
        // returned. `this` is captured so that the action writes into the running test's `ran`.
        return [this, name] { ran.push_back(name); };
    }
    // Sends the recognition event directly, without the simulated device, so the word has to match
    // the stored text exactly, trailing blank included.
    static void Recognise(const std::string& word) {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::Voice,
                                                            Engine::ObjectArray{word});
    }
    // Expected form of an English add request. The word goes in untouched, so a test must spell
    // out a trailing blank where one is sent.
    static std::string AddEn(const std::string& word) {
        return "addNormalInstruct(languageEnum=1,name=" + word + ",ignoreSoundEffect=False)" + kAdd;
    }
    // The Chinese request has a method of its own and carries the pinyin in place of the language
    // number.
    static std::string AddZh(const std::string& word, const std::string& pinyin) {
        return "addInstructZH(name=" + word + ",pinyin=" + pinyin + ",ignoreSoundEffect=False)" + kAdd;
    }

    std::vector<std::string> ran;
};

using Calls = std::vector<std::string>;

TEST_F(OfflineVoiceCommandLogicTest, EnglishWordsAreBuiltFromTheKeysValue) {
    // A row is the key, a tab and the alternatives, which are split at ";". The single phrase of
    // "One" is sent with a blank at its end, while the two alternatives of "Two" are sent without
    // one.
    Language(1, {"One\tpicture clarity", "Two\tvolume up;turn it up", "Open\topen;launch"});
    Logic().RegisterVoice("One", Note("one"), "", false);
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("picture clarity "), "commit()"})) << "one phrase ends in one blank";
    Logic().RegisterVoice("Two", Note("two"), "", false);
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("volume up"), AddEn("turn it up"), "commit()"}));
    // Combine words pair with the alternatives by position, not as a cross product: "open;launch"
    // with "maps;the map" gives "open maps" and "launch the map", two words and not four.
    Logic().RegisterVoice("Open", Note("open"), "maps;the map", false);
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("open maps"), AddEn("launch the map"), "commit()"}));
    for (const char* word : {"picture clarity ", "turn it up", "launch the map"}) Recognise(word);
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "open"}));
}

TEST_F(OfflineVoiceCommandLogicTest, ChineseWordsCarryTheirPinyin) {
    // A Chinese alternative is written as word, "|", pinyin, and gets no trailing blank even when
    // it is the only one.
    Language(0, {"Mute\t静音|jing yin", "Open\t打开|da kai", "Up\t调高|tiao gao;增大|zeng da"});
    Logic().RegisterVoice("Mute", Note("mute"), "", false);
    Logic().RegisterVoice("Open", Note("open"), "地图|di tu", false);
    // Chinese words are joined without a blank and their pinyin with one, as in "da kai di tu".
    // When the combine word has no pinyin, the whole pinyin is sent empty, and "da kai" is not
    // sent on its own.
    Logic().RegisterVoice("Open", Note("open"), "地图", false);
    Logic().RegisterVoice("Up", Note("up"), "", false);
    EXPECT_EQ(TakeCalls(), (Calls{AddZh("静音", "jing yin"), "commit()", AddZh("打开地图", "da kai di tu"), "commit()",
                                  AddZh("打开地图", ""), "commit()", AddZh("调高", "tiao gao"),
                                  AddZh("增大", "zeng da"), "commit()"}));
    EXPECT_EQ(Logic().LanguageEnum(), 0);
}

TEST_F(OfflineVoiceCommandLogicTest, AFailureEndsTheOperationWithALogLineAndNoCommit) {
    // "NoPinyin" fails on its first alternative, so nothing is sent at all. "Two" has a good first
    // alternative, which is sent before the second one fails.
    Language(0, {"NoPinyin\t静音", "Two\t调高|tiao gao;增大"});
    NimboTest::LogCapture log;
    Logic().RegisterVoice("NoPinyin", Note("x"), "", false);
    EXPECT_TRUE(TakeCalls().empty());
    Logic().RegisterVoice("Two", Note("x"), "", false);
    EXPECT_EQ(TakeCalls(), Calls{AddZh("调高", "tiao gao")}) << "words sent stay sent; no commit";
    EXPECT_EQ(log.Count("Index was outside the bounds of the array."), 2u);
    Language(1, {"Open\topen;launch"});
    Engine::Object::DestroyImmediate(Logic().gameObject());   // the language is read when the instance is made
    Logic().RegisterVoice("Open", Note("x"), "maps", false);  // the combine list is shorter than the alternatives
    // "open" finds its partner "maps" and is sent; "launch" has none, so the operation ends there
    // and no commit follows.
    EXPECT_EQ(TakeCalls(), Calls{AddEn("open maps")});
}

TEST_F(OfflineVoiceCommandLogicTest, TheFirstActionOfAWordStaysAndAWordIsSharedByItsScreens) {
    Language(1, {"Back\tgo back", "Return\tgo back"});
    Logic().RegisterVoice("Back", Note("first"), "", false);
    Logic().RegisterVoice("Back", Note("second"), "", false);
    // The second registration sends its add and commit again even though the stored action does
    // not change, so the requests alone do not tell which action will run.
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("go back "), "commit()", AddEn("go back "), "commit()"}));
    Recognise("go back ");
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    // "Return" has the same text as "Back", so both keys lead to the one stored word "go back ".
    // Removing it through "Back" therefore takes it away from "Return" as well.
    Logic().RegisterVoice("Return", Note("other screen"), "", false);
    Logic().UnRegisterVoice("Back", "");
    TakeCalls();
    NimboTest::LogCapture log;
    Recognise("go back ");
    // The one entry is the "first" from the earlier recognition; neither action ran this time.
    EXPECT_EQ(ran.size(), 1u) << "removed for both screens";
    EXPECT_EQ(log.Count("no action for the word \"go back \""), 1u);
}

TEST_F(OfflineVoiceCommandLogicTest, RemovingAKeyNeverRegisteredSendsItsRemovalsAndACommit) {
    Language(1, {"Never\tnot here"});
    Logic().UnRegisterVoice("Never", "");
    // The removal is built from the key's text in the table, not from what is stored, so it goes
    // out for a word that was never added.
    EXPECT_EQ(TakeCalls(), (Calls{"removeInstruct(languageEnum=1,name=not here )", "commit()"}));
    Logic().RegisterVoice("", Note("x"), "", false);
    Logic().UnRegisterVoice("", "");
    EXPECT_TRUE(TakeCalls().empty()) << "an empty key sends nothing";
}

// A recognised word that nothing registered, or whose action fails, gives
// one error line and nothing else.
TEST_F(OfflineVoiceCommandLogicTest, ARecognisedWordWithoutActionOrAFailingActionGivesOneErrorLine) {
    Language(1, {"Bad\tbreak it"});
    // The exception does not leave the event's Send: its message becomes the error line, and the
    // next recognised word is still handled.
    Logic().RegisterVoice(
        "Bad", [] { throw std::runtime_error("the action failed"); }, "", false);
    NimboTest::LogCapture log;
    Recognise("nobody said this");
    // The trailing blank is needed, since "break it" is a single phrase and is stored as "break it
    // ".
    Recognise("break it ");
    Recognise("");
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{
                  "OfflineVoiceCommandLogic.OnReceiveMsg: no action for the word \"nobody said this\"",
                  "the action failed", "OfflineVoiceCommandLogic.OnReceiveMsg: no action for the word \"\""}));
}

TEST_F(OfflineVoiceCommandLogicTest, TheListsKeepOnlyWordsOfTheLanguageAndCommitOnce) {
    // The list keeps English words made of letters and blanks: "play 2" falls out for its digit
    // and "stop!" for its mark. "play" is sent without a trailing blank although it is the only
    // word left of "A", because the row had two alternatives; "next song" was alone from the start
    // and gets one.
    Language(1, {"A\tplay;play 2", "B\tstop!", "C\tnext song"});
    Logic().RegisterInstructList({"A", "B", "C"}, {Note("a"), Note("b"), Note("c")}, {"", "", ""});
    // The whole list shares one commit at its end, unlike RegisterVoice, which commits for each
    // key.
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("play"), AddEn("next song "), "commit()"}));
    Logic().UnRegisterInstructList({"A", "C"}, {"", ""});
    EXPECT_EQ(TakeCalls(), (Calls{"removeInstruct(languageEnum=1,name=play)",
                                  "removeInstruct(languageEnum=1,name=next song )", "commit()"}));

    Language(0, {"Z\t播放|bo fang;play|play"});
    Engine::Object::DestroyImmediate(Logic().gameObject());  // the language is read when the instance is made
    Logic().RegisterInstructList({"Z"}, {Note("z")}, {""});
    EXPECT_EQ(TakeCalls(), (Calls{AddZh("播放", "bo fang"), "commit()"})) << "a Chinese word needs an ideograph";
}

// An empty key inside a list is skipped with a log line; the words of the
// other keys are still sent and committed, so the recogniser hears what the
// map holds.
TEST_F(OfflineVoiceCommandLogicTest, AnEmptyKeyInAListIsSkippedAndTheRecogniserStaysInStepWithTheMap) {
    Language(1, {"A\tplay", "C\tnext song", "D\tlouder"});
    NimboTest::LogCapture log;
    // Keys and actions pair by index, and a skipped key still uses up its place: "C" at index 2
    // gets the third action, so "b" never runs. "D" at index 3 has no action and fails, but the
    // words before it are still committed.
    Logic().RegisterInstructList({"A", "", "C", "D"}, {Note("a"), Note("b"), Note("c")}, {"", "", "", ""});
    EXPECT_TRUE(log.Contains("OfflineVoiceCommandLogic.RegisterInstructList: skips an empty key at 1"));
    EXPECT_TRUE(log.Contains("Index was outside the bounds of the array.")) << "D has no action";
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("play "), AddEn("next song "), "commit()"}));
    // These words go through the simulated device, and a frame has to run before their actions
    // show in `ran`. "louder" was never sent, so it adds nothing.
    for (const char* word : {"play", "next song", "louder"}) m_Side.Say(word);
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(Logic().HasWord("louder "));

    Logic().UnRegisterInstructList({"A", "", "C"}, {"", "", ""});
    EXPECT_TRUE(log.Contains("OfflineVoiceCommandLogic.UnRegisterInstructList: skips an empty key at 1"));
    EXPECT_EQ(TakeCalls(), (Calls{"removeInstruct(languageEnum=1,name=play )",
                                  "removeInstruct(languageEnum=1,name=next song )", "commit()"}));
    // Both sides must end empty: the device's word list and the logic's own map.
    EXPECT_TRUE(m_Side.Device().voiceWords.empty());
    EXPECT_FALSE(Logic().HasWord("play "));
}

TEST_F(OfflineVoiceCommandLogicTest, MatchMsgAsATable) {
    struct Case {
        int language;
        const char* word;
        bool match;
    };
    // English takes letters of either case and blanks, and refuses digits, marks, ideographs and
    // the empty word. Chinese needs at least one ideograph, so "play 播" passes and "play" does
    // not. The last case is the first two bytes of a three-byte UTF-8 character, which must not
    // count as an ideograph.
    const std::vector<Case> cases = {
        {1, "next song", true}, {1, "Next Song ", true}, {1, "song 2", false},   {1, "stop!", false},
        {1, "", false},         {1, "中文", false},      {0, "播放", true},      {0, "play 播", true},
        {0, "play", false},     {0, "", false},          {0, "\xE4\xB8", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.word);
        Language(test.language, {});
        // A living instance keeps its old language, so it is destroyed when the case needs the
        // other one; the next Logic() call then makes one that reads the new table.
        if (Logic().LanguageEnum() != test.language) Engine::Object::DestroyImmediate(Logic().gameObject());
        EXPECT_EQ(Logic().MatchMsg(test.word), test.match);
    }
}

TEST_F(OfflineVoiceCommandLogicTest, ALanguageThatIsNotAnIntegerTakesTheEnglishPath) {
    NimboTest::LogCapture log;
    // The table text is written out here because Language accepts just an integer, and this case
    // needs "zh" in that row.
    VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\tzh\nK\tword\n");
    Logic().RegisterVoice("K", Note("k"), "", false);
    EXPECT_EQ(Logic().LanguageEnum(), 1);
    EXPECT_TRUE(log.Contains("the language \"zh\" is not an integer; the words take the English path"));
    EXPECT_EQ(TakeCalls(), (Calls{AddEn("word "), "commit()"}));
}

}  // namespace
}  // namespace Nimbo
