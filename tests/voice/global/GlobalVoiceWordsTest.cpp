/*
 * Sends spoken phrases through the event system and checks what they cause on the phone's volume,
 * the screen captures, the toast flag and the usage reports. A test calls Say, which sends the
 * Voice event, and then reads the effects from three recorders: the Java calls in m_Side, the
 * notes in m_Capture and the records in m_Analytics. SetUp registers the words and then discards
 * what start-up itself recorded. The Take helpers consume what they return, so each check sees
 * only what happened since the one before it.
 */
#include "voice/global/GlobalVoiceWords.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/device/AndroidMobVolumeInfo.h"
#include "shell/device/SystemVolume.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/sdk/SDKConfig.h"
#include "shell/services/IScreenCapture.h"
#include "shell/toast/Toast.h"
#include "voice/OfflineVoiceCommandLogic.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

using Record = Platform::UsageAnalyticsSdkRecorder::Record;
using Strings = std::vector<std::string>;

// The captures as the words reach them, noting each call.
class NotingCapture : public IScreenCapture {
public:
    void Screenshot(ScreenshotType type) override { calls.push_back("Screenshot(" + Engine::EnumToString(type) + ")"); }
    void ScreenRecordUse() override { calls.push_back("ScreenRecordUse"); }
    void RecordStop() override { calls.push_back("RecordStop"); }
    // A fixed answer, and the one call that leaves no note in the list.
    bool IsRecorder() const override { return false; }
    Strings calls;
};

// The six words in English, registered as start-up does, over a phone whose
// volume has ten steps.
class GlobalVoiceWordsTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        auto config = std::make_shared<VadevFramework::SDKAdapter::SDKConfig>();
        config->dataAnalysis.usageAnalyticsConfig.androidAppKey = "nimbo-test-key";
        Engine::Resources::Add("SDKConfig", config);
        Platform::UsageAnalyticsSdk::Install(m_Analytics);
        // The key, the loaded config and the recording SDK are all in place before Init, and the
        // two container bindings before the words are initialized.
        VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().Init();
        VadevFramework::Container::Regist<IVolumeInfo, AndroidMobVolumeInfo>();
        // The container gets the same object that the tests hold, which is how they can read its
        // calls.
        VadevFramework::Container::RegistSingleton<IScreenCapture>(m_Capture);
        SystemVolume::Reset();
        SetVolumeIndex(6);
        Language(1, {"VolumeUpVoice\tvolume up", "VolumeDownVoice\tvolume down", "MuteVoice\tmute",
                     "UnmuteVoice\tunmute", "ScreenshotVoice\tscreenshot", "ScreenRecordVoice\trecord"});
        OfflineVoiceCommandLogic::Instance().Initialized();
        // Start-up has made its own calls and perhaps reports by now. All three records are
        // drained or skipped here, so a test counts from zero.
        TakeCalls();
        m_Analytics->Clear();
        m_CallsSeen = m_Side.Calls().size();
    }
    void TearDown() override {
        // SystemVolume is reached through static calls, so what it holds would outlive this
        // fixture. It is reset here as well as in SetUp.
        SystemVolume::Reset();
        VoiceTest::TearDown();
    }

    void SetVolumeIndex(int index) {
        // The maximum is set along with the index, so an index reads as tenths: 6 of 10 is a
        // volume of 0.6.
        m_Side.ChangeDevice([index](Platform::AndroidDevice& device) {
            device.maxVolume = 10;
            device.volume = index;
        });
    }
    // English words of one phrase are registered with a trailing blank.
    static void Say(const std::string& phrase) {
        // The blank has to be added here for the phrase to equal the registered word: "mute" is
        // sent as "mute ".
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::Voice,
                                                            Engine::ObjectArray{phrase + " "});
    }
    // The volumes passed to the Android side since the last call.
    std::vector<double> TakeVolumeSets() {
        // m_CallsSeen is a cursor into the full call list. Calls other than setVolume are left out
        // of the result, but the cursor moves past them too, so a second take without new calls is
        // empty.
        const std::vector<Platform::JavaCallRecord> calls = m_Side.Calls();
        std::vector<double> sets;
        for (size_t i = m_CallsSeen; i < calls.size(); ++i)
            if (calls[i].member == "setVolume") sets.push_back(calls[i].args[0].get<double>());
        m_CallsSeen = calls.size();
        return sets;
    }
    std::vector<Record> TakeReports() {
        // Copied before the recorder is cleared, so each report is handed out once.
        std::vector<Record> records = m_Analytics->Records();
        m_Analytics->Clear();
        return records;
    }
    // The report expected for a word: an event with two texts and an empty last part. Only the
    // label differs from word to word.
    static Record Voice(const char* label) { return {"event", {"Nimbo_Voice", label}, {}}; }

    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Analytics =
        std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    std::shared_ptr<NotingCapture> m_Capture = std::make_shared<NotingCapture>();
    size_t m_CallsSeen = 0;
};

TEST_F(GlobalVoiceWordsTest, StartUpRegistersTheSixWordsInOrderEachWithItsCommit) {
    // SetUp has already registered the words and drained those calls. Destroying the object makes
    // Initialized start over on a new instance, so the list below holds exactly one registration
    // pass: twelve entries, a word and its commit in turn.
    Engine::Object::DestroyImmediate(OfflineVoiceCommandLogic::Instance().gameObject());
    OfflineVoiceCommandLogic::Instance().Initialized();
    Strings expected;
    for (const char* word : {"volume up", "volume down", "mute", "unmute", "screenshot", "record"}) {
        expected.push_back(std::string("addNormalInstruct(languageEnum=1,name=") + word +
                           " ,ignoreSoundEffect=False)->VoiceMessageReceiver.VoiceCallBack");
        expected.push_back("commit()");
    }
    EXPECT_EQ(TakeCalls(), expected);
}

TEST_F(GlobalVoiceWordsTest, VolumeWordsMoveByTheirStepsAndStayWithinZeroAndOne) {
    struct Case {
        const char* word;
        int index;  // of 10
        double volume;
        const char* label;
    };
    // Up adds 0.3 and down takes 0.2. From 6 that gives 0.9 and 0.4; from 9 the sum 1.2 is held at
    // 1.0, and from 1 the difference -0.1 is held at 0.0. At 10 the volume is already full, yet
    // one set and one report are still expected.
    const Case cases[] = {
        {"volume up", 6, 0.9, "Volume_Up"},     {"volume up", 9, 1.0, "Volume_Up"},
        {"volume up", 10, 1.0, "Volume_Up"},    {"volume down", 6, 0.4, "Volume_Down"},
        {"volume down", 1, 0.0, "Volume_Down"}, {"mute", 6, 0.0, "Volume_Mute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " at " + std::to_string(c.index));
        // Each case sets its own starting index, so no case depends on the volume the previous one
        // left.
        SetVolumeIndex(c.index);
        Say(c.word);
        const std::vector<double> sets = TakeVolumeSets();
        // Has to be an ASSERT, because the next lines read sets[0].
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_NEAR(sets[0], c.volume, 1e-6);
        // The tolerance above would let a value slightly over 1.0 pass; this line does not.
        EXPECT_LE(sets[0], 1.0);
        EXPECT_EQ(TakeReports(), std::vector<Record>{Voice(c.label)});
    }
}

TEST_F(GlobalVoiceWordsTest, UnmuteRestoresOnlyAMutedVolumeAndNothingBeforeAMute) {
    Say("unmute");
    EXPECT_TRUE(TakeVolumeSets().empty());
    EXPECT_TRUE(TakeReports().empty()) << "nothing muted: not even the usage report";

    Say("mute");
    EXPECT_EQ(TakeVolumeSets(), std::vector<double>{0.0});
    // The phone is no longer at zero when "unmute" comes, so there is nothing to restore and no
    // volume may be sent.
    SetVolumeIndex(3);  // raised by hand
    Say("unmute");
    EXPECT_TRUE(TakeVolumeSets().empty()) << "the volume stays where it was raised to";
    // Discards the report of the mute, and any other so far, so that the last check sees only the
    // final unmute.
    TakeReports();

    // Back at zero without a second "mute". The value restored is 0.6, the volume when "mute" was
    // said, and not the 0.3 set by hand in between.
    SetVolumeIndex(0);
    Say("unmute");
    const std::vector<double> sets = TakeVolumeSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NEAR(sets[0], 0.6, 1e-6) << "the muted volume is kept";
    EXPECT_EQ(TakeReports(), std::vector<Record>{Voice("Volume_UnMute")});
}

TEST_F(GlobalVoiceWordsTest, TheScreenshotComesAfterItsDelayAndTheRecordingAtOnce) {
    Say("screenshot");
    EXPECT_TRUE(Toast::IsVoice);
    // One frame ends 0.1 s before the delay and the next ends 0.1 s after it. Capture and report
    // must both be absent after the first and present after the second, so the report belongs to
    // the capture and not to the word.
    RunFrames(1, GlobalVoiceWords::kScreenshotDelay - 0.1f);
    EXPECT_TRUE(m_Capture->calls.empty());
    EXPECT_TRUE(TakeReports().empty());
    RunFrames(1, 0.2f);
    EXPECT_EQ(m_Capture->calls, Strings{"Screenshot(Direct)"});
    EXPECT_EQ(TakeReports(), std::vector<Record>{Voice("Volume_Shot")});

    m_Capture->calls.clear();
    // The screenshot left the flag set. Clearing it shows that "record" sets it by itself.
    Toast::IsVoice = false;
    Say("record");
    EXPECT_TRUE(Toast::IsVoice);
    // No frame has run since the word was said, so the call was made while the event was being
    // handled.
    EXPECT_EQ(m_Capture->calls, Strings{"ScreenRecordUse"});
    EXPECT_EQ(TakeReports(), std::vector<Record>{Voice("Volume_Record")});
}

}  // namespace
}  // namespace Nimbo
