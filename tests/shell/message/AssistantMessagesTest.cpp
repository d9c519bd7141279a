/*
 * Sends the assistant's messages as JSON through the simulated Android side and checks what each
 * one causes: voice events, calls on the device, analytics records, commands or log lines. Voice
 * wraps a payload in its envelope and delivers it, OnVoiceEvent collects the resulting events as
 * text, and the Take helpers return what has arrived since they last ran. TakeActions and
 * TakeVolumeSet share one position in the call list, so whichever runs first uses up the calls for
 * the other. SetUp clears the static state that one test could otherwise leave for the next.
 */
#include "shell/message/AssistantMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/VoiceEventID.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/commands/ICommand.h"
#include "shell/device/AndroidMobVolumeInfo.h"
#include "shell/device/GlassBrightnessInfo.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemVolume.h"
#include "shell/tips/ShowTipManager.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using VadevFramework::Container;
using VadevFramework::VoiceEventID;
using Strings = std::vector<std::string>;

// Holds the ids of the commands that ran, in order. It is not part of the fixture, so it outlives
// a test and SetUp has to empty it.
std::vector<int> s_Commands;

// The container is given a type, not an object, so the id is a template argument: each registered
// key gets its own class, and s_Commands shows which one was run.
template <int Id>
class NotingCommand : public ICommand {
public:
    void Execute() override { s_Commands.push_back(Id); }
    void Undo() override {}
};

// The assistant's messages delivered through the simulated Android side,
// with the phone's volume at 6 of 10 and the glasses' brightness at 55
// (a half).
class AssistantMessagesTest : public NimboTest::AndroidShellTest {
protected:
    // The base fixture starts first because the lines after it use the simulated device. The
    // volume and brightness interfaces are then bound to their implementations before any message
    // can ask for them.
    void SetUp() override {
        AndroidShellTest::SetUp();
        Container::Regist<IVolumeInfo, AndroidMobVolumeInfo>();
        Container::Regist<IBrightnessInfo, GlassBrightnessInfo>();
        SystemVolume::Reset();
        SystemBrightness::Reset();
        // Forgets the volume kept by an earlier mute. If it stayed, the first unmute in
        // UnmuteRestoresOnlyTheAssistantsOwnMute could find something to restore.
        VoiceOnlineMessage::ResetTempVol();
        ShowTipManager::Instance().Clear();
        s_Commands.clear();
        // Volume 6 of 10 reads as 0.6. Brightness runs from 10 to 100 on the device, so 55 is (55
        // - 10) / 90 = 0.5.
        m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
            device.maxVolume = 10;
            device.volume = 6;
            device.brightness = 55;
        });
        // Listens to every id from ShowDesktop up to and including AudioStop. An event whose
        // number lies outside that range never reaches m_Events, so a test cannot conclude from an
        // empty list that no such event was raised.
        for (int id = static_cast<int>(VoiceEventID::ShowDesktop); id <= static_cast<int>(VoiceEventID::AudioStop);
             ++id)
            m_Helper.Register(id, VadevFramework::OnEvent::Bind<&AssistantMessagesTest::OnVoiceEvent>(this));
        // Comes last, so that calls made during the set-up do not count as the effect of a
        // message.
        m_CallsSeen = m_Side.Calls().size();
    }
    // The handlers point to this object, so they are removed before anything else is taken down.
    // The base fixture ends last, in the reverse order of SetUp.
    void TearDown() override {
        m_Helper.UnRegisterAll();
        SystemVolume::Reset();
        SystemBrightness::Reset();
        ShowTipManager::Instance().Clear();
        AndroidShellTest::TearDown();
    }

    // Writes an event as its name followed by its arguments in brackets, or as the bare name if it
    // has none. VoiceError with -3 and "offline" becomes "VoiceError(-3,offline)", which lets a
    // test compare name, values and argument order in one string.
    void OnVoiceEvent(int key, const Engine::ObjectArray& param) {
        std::string text = Engine::EnumToString(static_cast<VoiceEventID>(key));
        if (!param.empty()) {
            text += "(";
            for (size_t i = 0; i < param.size(); ++i) text += (i ? "," : "") + param[i].ToString();
            text += ")";
        }
        m_Events.push_back(text);
    }

    // Hands over the collected events and leaves the list empty, so the next call reports only
    // what was raised after this one.
    Strings TakeEvents() { return std::exchange(m_Events, {}); }
    // The calls to the Android side since the last take that change the
    // device or open something, as "method(args)" (reads are left out).
    Strings TakeActions() {
        Strings actions;
        std::vector<Platform::JavaCallRecord> calls = m_Side.Calls();
        for (size_t i = m_CallsSeen; i < calls.size(); ++i) {
            const std::string& member = calls[i].member;
            // The test is on the start of the name only, so a new method beginning with "is" or
            // "get" would be left out even if it changed something. setVolume passes and is
            // reported as an action.
            if (member.starts_with("get") || member.starts_with("is") || member.empty()) continue;
            actions.push_back(member + calls[i].args.dump());
        }
        // Moves past the skipped reads as well. A TakeVolumeSet that follows no longer sees these
        // calls.
        m_CallsSeen = calls.size();
        return actions;
    }
    // The value of the last setVolume call since the last take, or none.
    std::optional<double> TakeVolumeSet() {
        // Each further setVolume overwrites the value, so the last one counts. Other calls in the
        // same stretch are ignored, but they are used up too and will not appear in a later
        // TakeActions.
        std::optional<double> value;
        std::vector<Platform::JavaCallRecord> calls = m_Side.Calls();
        for (size_t i = m_CallsSeen; i < calls.size(); ++i)
            if (calls[i].member == "setVolume") value = calls[i].args[0].template get<double>();
        m_CallsSeen = calls.size();
        return value;
    }
    // Keeps its own position, separate from that of the device calls. Records other than "event"
    // are passed over and not reported later.
    Strings TakeAnalytics() {
        Strings events;
        for (size_t i = m_AnalyticsSeen; i < m_Analytics->Records().size(); ++i)
            if (m_Analytics->Records()[i].call == "event") events.push_back(m_Analytics->Records()[i].ToJsonLine());
        m_AnalyticsSeen = m_Analytics->Records().size();
        return events;
    }
    // The data is pasted in as it is, so it must be a complete JSON value, while the type is put
    // between quotes without escaping. The type VOICE_ONLINE with {"event":"pickup"} is delivered
    // as {"type":"VOICE_ONLINE","data":{"event":"pickup"}}.
    void Voice(const std::string& type, const std::string& data) {
        Deliver(R"({"type":")" + type + R"(","data":)" + data + "}");
    }

    VadevFramework::EventRegisterHelper m_Helper{VadevFramework::EventSystemManager::Instance()};
    Strings m_Events;
    // Index of the first device call not yet taken. Tests set it by hand when their own
    // preparation may have made calls.
    size_t m_CallsSeen = 0;
    // Starts at 0 and is not moved by SetUp, so the first TakeAnalytics covers everything recorded
    // since the recorder was last empty.
    size_t m_AnalyticsSeen = 0;
};

// An empty event list in a row means that the message is accepted but raises none of the voice
// events listened to. As TakeEvents empties the list, each row is compared with its own events
// alone.
TEST_F(AssistantMessagesTest, MessagesRaiseTheirVoiceEvents) {
    struct Case {
        std::string type;
        std::string data;
        Strings events;
    };
    // Several messages end in the same event: closePlayer, halt, audioStop, exit_music and
    // exit_news all give AudioStop, and both ttsStart and ttsPlaying give TTSStart. The skill's
    // appId is not passed on in any event; audioPlay, for example, carries just the url.
    const Case cases[] = {
        {"VOICE_ACTIVATION", R"({"messageInfo":"voice_awake"})", {"VoiceAwake"}},
        {"VOICE_ACTIVATION", R"({"messageInfo":"voice_sleep"})", {}},
        {"VOICE_ONLINE", R"({"event":"asr","asr":"what time","intermediate":true})", {"Asr(what time,True)"}},
        {"VOICE_ONLINE", R"({"event":"ttsStart","text":"It is noon"})", {"TTSStart(It is noon)"}},
        {"VOICE_ONLINE", R"({"event":"voiceError","code":-3,"msg":"offline"})", {"VoiceError(-3,offline)"}},
        {"VOICE_ONLINE", R"({"event":"pickup"})", {"VoiceStart"}},
        {"VOICE_ONLINE", R"({"event":"hangup"})", {"VoiceEnd"}},
        {"VOICE_ONLINE", R"({"event":"ttsFinish"})", {"TTSEnd"}},
        {"VOICE_ONLINE", R"({"event":"closePlayer"})", {"AudioStop"}},
        {"VOICE_ONLINE", R"({"event":"halt"})", {"AudioStop"}},
        {"VOICE_ONLINE", R"({"event":"nap"})", {}},
        {"VOICE_SKILL", R"({"event":"audioPlay","appId":"m","url":"http://a/1.mp3"})", {"AudioPlay(http://a/1.mp3)"}},
        {"VOICE_SKILL",
         R"({"event":"audioInfo","appId":"m","title":"T","singer":"S","cover":"c.png"})",
         {"AudioInfo(T,S,c.png)"}},
        {"VOICE_SKILL", R"({"event":"audioPause","appId":"m"})", {"AudioPause"}},
        {"VOICE_SKILL", R"({"event":"audioResume","appId":"m"})", {"AudioResume"}},
        {"VOICE_SKILL", R"({"event":"audioStop","appId":"m"})", {"AudioStop"}},
        {"VOICE_SKILL", R"({"event":"ttsPlaying","appId":"m","text":"A song"})", {"TTSStart(A song)"}},
        {"VOICE_SKILL", R"({"event":"ttsFinish","appId":"m"})", {"TTSEnd"}},
        {"VOICE_SKILL", R"({"event":"nativeNlp","appId":"m"})", {}},
        {"SKILL_CONTROL_APP", R"({"controlType":"exit_music","controlKey":""})", {"AudioStop"}},
        {"SKILL_CONTROL_APP", R"({"controlType":"exit_news","controlKey":""})", {"AudioStop"}},
        {"SKILL_CONTROL_APP", R"({"controlType":"exit_app","controlKey":"a.b"})", {}},
        {"SKILL_CONTROL_APP", R"({"controlType":"exit_scene","controlKey":"a.b"})", {}},
    };
    for (const Case& c : cases) {
        Voice(c.type, c.data);
        EXPECT_EQ(TakeEvents(), c.events) << c.type << " " << c.data;
    }
    // Nothing is taken inside the loop, so this check and the next one cover all rows together. A
    // single stray call or record from any row makes them fail.
    EXPECT_EQ(TakeActions(), Strings{}) << "none of them calls the Android side";
    EXPECT_EQ(TakeAnalytics(), Strings{R"({"analytics":"event","args":["Nimbo_Quorvel_Voice",""]})"})
        << "only the wake word is recorded";
}

TEST_F(AssistantMessagesTest, VolumeAndBrightnessReachTheDeviceWithinTheirRanges) {
    struct Case {
        std::string data;
        // No value means that setVolume must not be called at all, which is different from being
        // called with 0.0.
        std::optional<double> volume;  // the value handed to setVolume
        Strings actions;               // other device calls
    };
    const Case cases[] = {
        {R"({"event":"setVolume","value":40})", 0.4, {}},
        {R"({"event":"setVolume","value":150})", 1.0, {}},  // clamped, not 1.5
        {R"({"event":"setVolume","value":-20})", 0.0, {}},
        {R"({"event":"adjustVolume","value":1})", 0.9, {}},  // 0.6 + 3 steps of 0.1
        {R"({"event":"adjustVolume","value":0})", 0.4, {}},  // 0 or below: two steps down
        {R"({"event":"adjustVolume","value":-5})", 0.4, {}},
        {R"({"event":"adjustBrightness","value":-10})", std::nullopt, {"setBrightness[46]"}},  // 0.5 - 0.1
        {R"({"event":"adjustBrightness","value":30})", std::nullopt, {"setBrightness[82]"}},
        {R"({"event":"adjustBrightness","value":900})", std::nullopt, {"setBrightness[100]"}},
        {R"({"event":"adjustBrightness","value":-900})", std::nullopt, {"setBrightness[10]"}},
        {R"({"event":"xmlyLogin","url":"https://x/auth"})", std::nullopt, {R"(jumpSkillOauthPage["https://x/auth"])"}},
        {R"({"event":"kugouLogin","url":"https://k/auth"})", std::nullopt, {R"(jumpSkillOauthPage["https://k/auth"])"}},
        {R"({"event":"kugouLogin","url":"HTTP://k/a"})", std::nullopt, {R"(jumpSkillOauthPage["HTTP://k/a"])"}},
        // Only web pages are opened.
        {R"({"event":"kugouLogin","url":"file:///data/x"})", std::nullopt, {}},
        {R"j({"event":"kugouLogin","url":"javascript:alert(1)"})j", std::nullopt, {}},
        {R"({"event":"xmlyLogin","url":"intent://x#Intent;end"})", std::nullopt, {}},
        {R"({"event":"xmlyLogin","url":""})", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // The adjusting rows work from the current level, so each row starts again from 6 and 55
        // whatever the previous one has set.
        m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
            device.volume = 6;
            device.brightness = 55;
        });
        // Set after the device was changed, so that only calls caused by the message are looked
        // at.
        m_CallsSeen = m_Side.Calls().size();
        Voice("VOICE_ONLINE", c.data);
        const std::vector<Platform::JavaCallRecord> calls = m_Side.Calls();
        std::optional<double> volume;
        Strings actions;
        // Sorts volume and other calls in a single walk, because TakeVolumeSet and TakeActions
        // would each use up the calls the other needs. The position is not moved here; the next
        // row sets it anew.
        for (size_t i = m_CallsSeen; i < calls.size(); ++i) {
            const std::string& member = calls[i].member;
            if (member == "setVolume")
                volume = calls[i].args[0].template get<double>();
            else if (!member.starts_with("get"))
                actions.push_back(member + calls[i].args.dump());
        }
        // Stops the test on a mismatch, so that below both values are present or both are absent
        // and reading c.volume is valid.
        ASSERT_EQ(volume.has_value(), c.volume.has_value()) << c.data;
        if (volume) {
            // Compared with a tolerance because the levels are sums of fractions such as 0.6 + 3 *
            // 0.1, which binary floating point does not hold exactly.
            EXPECT_NEAR(*volume, *c.volume, 1e-6) << c.data;
        }
        EXPECT_EQ(actions, c.actions) << c.data;
    }
}

// The steps build on each other and cannot be reordered. Mute stores the current 0.6 and sets 0;
// unmute gives it back only if something was stored and the device is still at 0.
TEST_F(AssistantMessagesTest, UnmuteRestoresOnlyTheAssistantsOwnMute) {
    Voice("VOICE_ONLINE", R"({"event":"unmute"})");
    EXPECT_EQ(TakeVolumeSet(), std::nullopt) << "no assistant mute before";
    Voice("VOICE_ONLINE", R"({"event":"mute"})");
    EXPECT_EQ(TakeVolumeSet(), 0.0);
    EXPECT_NEAR(VoiceOnlineMessage::TempVol(), 0.6, 1e-6);
    // Stands for a volume change made outside the assistant after its mute. Unmute must not
    // overwrite it.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.volume = 3; });
    Voice("VOICE_ONLINE", R"({"event":"unmute"})");
    EXPECT_EQ(TakeVolumeSet(), std::nullopt) << "the volume is no longer 0";
    // With the device at 0 again the next unmute works, which also shows that the ignored one did
    // not discard the stored 0.6.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.volume = 0; });
    Voice("VOICE_ONLINE", R"({"event":"unmute"})");
    std::optional<double> restored = TakeVolumeSet();
    ASSERT_TRUE(restored);
    EXPECT_NEAR(*restored, 0.6, 1e-6);
}

// The app is looked up first among the cached tips and then in the save file. If the record found
// has a price, the id is its appId followed by its languageType, so "77" and "us" give "77us";
// otherwise null is passed and the app is still opened.
TEST_F(AssistantMessagesTest, OpenAppTakesTheBusinessIdOfAPaidStoreApp) {
    VadevFramework::NetworkModule::AppInfoData cached;
    cached.data.emplace();
    cached.data->appId = "77";
    cached.data->languageType = "us";
    cached.data->storeAppPrice = 2.5;
    cached.data->appPackageList.emplace_back();
    cached.data->appPackageList.back().appPackagePath = "com.x.cached";
    ShowTipManager::Instance().AddData("com.x.cached", cached);
    // This record and the next one differ in what matters here only by the price: 1.0 yields the
    // id "9cn", while 0 yields null although an appId and a language are stored.
    Platform::SaveSystem::Instance().Save("com.x.saved", StoreAppKeyInfo{1, "9", "cn", "com.x.saved", 1.0},
                                          StoreAppKeyInfo::kSaveFile);
    Platform::SaveSystem::Instance().Save("com.x.free", StoreAppKeyInfo{1, "8", "cn", "com.x.free", 0},
                                          StoreAppKeyInfo::kSaveFile);
    // Leaves out any device calls made while the records above were stored.
    m_CallsSeen = m_Side.Calls().size();

    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":"com.x.cached"})");
    EXPECT_EQ(TakeActions(), Strings{R"(openTmxApp["com.x.cached","77us"])"});
    EXPECT_EQ(TakeAnalytics(), Strings{R"({"analytics":"event","args":["Nimbo_Dock","com.x.cached"]})"});
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":"com.x.saved"})");
    EXPECT_EQ(TakeActions(), Strings{R"(openTmxApp["com.x.saved","9cn"])"});
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":"com.x.free"})");
    EXPECT_EQ(TakeActions(), Strings{R"(openTmxApp["com.x.free",null])"});
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":"com.x.unknown"})");
    EXPECT_EQ(TakeActions(), Strings{R"(openTmxApp["com.x.unknown",null])"}) << "neither cached nor saved";
    // Covers the saved, the free and the unknown app at once, since the analytics were last taken
    // after the cached one.
    EXPECT_EQ(TakeAnalytics(), Strings{}) << "only a cached app is recorded";
    EXPECT_EQ(TakeEvents(), Strings{}) << "the pause event is an engine event";
}

// The keys stand for different ways of not being a package name: a character that is not allowed,
// a path, an empty name, an empty part between two dots, and a name that is too long.
TEST_F(AssistantMessagesTest, OpenAppWithAKeyThatIsNoPackageNameOpensNothing) {
    NimboTest::LogCapture log;
    m_CallsSeen = m_Side.Calls().size();
    // The keys go into the JSON text unescaped. None contains a quote or a backslash, so each
    // message parses and it is the check of the name that refuses it.
    for (const std::string& key : {std::string("com.x;rm -rf"), std::string("../x"), std::string(""),
                                   std::string("a..b"), std::string(300, 'a')}) {
        Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":")" + key + R"("})");
        EXPECT_EQ(TakeActions(), Strings{}) << key;
    }
    // The log line gives the length of the refused key, 300, and not the key itself.
    EXPECT_TRUE(log.Contains("VoiceSkillControlApp: open_app for a package name of 300 characters that is not one"));
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_app","controlKey":"com.x.next"})");
    EXPECT_EQ(TakeActions(), Strings{R"(openTmxApp["com.x.next",null])"}) << "the next message still runs";
}

TEST_F(AssistantMessagesTest, OpenSceneRunsTheCommandOfTheScreensName) {
    // The key of the registration and the number of the command are the same, so the entries in
    // s_Commands tell which key a screen name was turned into: HomeRecommend gives 1 and
    // ScreenMirror gives 9.
    Container::Regist<ICommand, NotingCommand<1>>(Engine::Value(1));
    Container::Regist<ICommand, NotingCommand<9>>(Engine::Value(9));
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_scene","controlKey":"HomeRecommend"})");
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_scene","controlKey":"ScreenMirror"})");
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_scene","controlKey":"Cinema"})");
    EXPECT_EQ(s_Commands, (std::vector<int>{1, 9})) << "a name the assistant does not use opens nothing";
    NimboTest::LogCapture log;
    // Differs from "Cinema" above: this name does lead to a lookup in the container, which finds
    // no command under its key and logs that.
    Voice("SKILL_CONTROL_APP", R"({"controlType":"open_scene","controlKey":"FantasySpace"})");
    EXPECT_TRUE(log.Contains("Info:Unregistered")) << "no feature registers the fantasy space";
    EXPECT_EQ(s_Commands.size(), 2u);
}

// Each row has one field missing or of the wrong type. The message must then have no partial
// effect: no event and no device call, just the log line that names the field.
TEST_F(AssistantMessagesTest, AMissingOrIllTypedFieldIsLoggedAndChangesNothing) {
    struct Case {
        std::string type;
        std::string data;
        std::string failure;
    };
    // Values are not converted, so both "40" and 0.5 are refused where an integer is needed.
    // Fields are required even if the event does not carry them: audioStop needs its appId, and
    // exit_music its controlKey.
    const Case cases[] = {
        {"VOICE_ACTIVATION", R"({})", "field \"messageInfo\" is missing"},
        {"VOICE_ONLINE", R"({"event":7})", "field \"event\" is not a string"},
        {"VOICE_ONLINE", R"({"event":"setVolume","value":"40"})", "field \"value\" is not an integer"},
        {"VOICE_ONLINE", R"({"event":"setVolume","value":0.5})", "field \"value\" is not an integer"},
        {"VOICE_ONLINE", R"({"event":"asr","asr":"hi"})", "field \"intermediate\" is missing"},
        {"VOICE_ONLINE", R"(["event"])", "the payload is not an object"},
        {"VOICE_SKILL", R"({"event":"audioStop"})", "field \"appId\" is missing"},
        {"VOICE_SKILL", R"({"event":"audioInfo","appId":"m","title":"T","singer":"S"})", "field \"cover\" is missing"},
        {"SKILL_CONTROL_APP", R"({"controlType":"exit_music"})", "field \"controlKey\" is missing"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that a line logged by an earlier row cannot satisfy this
        // one.
        NimboTest::LogCapture log;
        Voice(c.type, c.data);
        EXPECT_TRUE(log.Contains("Info:" + c.type + " failed: " + c.failure)) << c.data;
        EXPECT_EQ(TakeEvents(), Strings{}) << c.data;
        EXPECT_EQ(TakeActions(), Strings{}) << c.data;
    }
    Voice("VOICE_ONLINE", R"({"event":"pickup"})");
    EXPECT_EQ(TakeEvents(), Strings{"VoiceStart"}) << "the next message runs";
}

}  // namespace
}  // namespace Nimbo
