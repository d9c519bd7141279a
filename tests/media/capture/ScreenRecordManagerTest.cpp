/*
 * Takes recordings from Use through the countdown and the writing to the saved file, and reads the
 * outcome from the panel's texts, the two folders, the shortcut events and the toasts. Use either
 * refuses with a toast or starts a countdown of 3.6 s, and the recorder follows 0.2 s later. A
 * recording ends by RecordStop, the stop word, its maximum length, low storage or a pause of the
 * application. The encoder works on its own thread, so a test calls RunUntilSaved before it looks
 * for the saved file.
 */
#include "media/capture/ScreenRecordManager.h"

#include <filesystem>

#include "engine/canvas/Text.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/util/TransformExtends.h"
#include "media/MediaTest.h"
#include "media/capture/Record.h"
#include "shell/toast/Toast.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using Nimbo::ScreenRecordManager;

class ScreenRecordManagerTest : public MediaTest {
protected:
    static ScreenRecordManager& Manager() { return ScreenRecordManager::Instance(); }
    // Looked up by name on each call; null when the scene holds no such object.
    static Engine::Transform* Panel() {
        Engine::GameObject* panel = Engine::GameObject::Find(ScreenRecordManager::kPanelName);
        return panel ? panel->transform() : nullptr;
    }
    static Nimbo::Record* Driver() {
        return VadevFramework::TransformExtends::Find<Nimbo::Record>(Panel(), "PnlMain/RecordBG/Record");
    }
    // A missing text component reads as "?", so a wrong path cannot pass for an empty text.
    static std::string Part(const char* path) {
        auto* text = VadevFramework::TransformExtends::Find<Engine::Text>(Panel(), path);
        return text ? text->text() : "?";
    }
    // An empty path means the panel's own group, and then the panel must exist.
    static bool Shown(const char* path = "") {
        auto* group = path[0] ? VadevFramework::TransformExtends::Find<Engine::CanvasGroup>(Panel(), path)
                              : Panel()->GetComponent<Engine::CanvasGroup>();
        return VadevFramework::CanvasGroupExtends::IsActive(group);
    }
    // Use, with a small picture so that the encoder keeps up.
    void Start() {
        Manager().Use();
        // The size is set while the countdown runs, before the recorder is made.
        if (Driver()) {
            Driver()->SetVideoWidth(64);
            Driver()->SetVideoHeight(36);
        }
    }
    // A recording's file is under Working while it is written and under Recordings once saved, so
    // the two lists tell which stage it has reached.
    std::vector<std::string> Recordings() { return FilesIn("DCIM/ScreenRecorder"); }
    std::vector<std::string> Working() { return FilesIn("Android/data/com.quorvel.mobile.nimbo/files"); }
};

TEST_F(ScreenRecordManagerTest, CountsDownRecordsAndSavesTheFileBeforeItsStopToast) {
    Start();
    EXPECT_TRUE(Manager().IsRecorder());
    EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true"}));
    EXPECT_EQ(JavaCalls("changeScreenRecord").back(), "[true]");
    ASSERT_EQ(m_Voice->words.size(), 1u);
    EXPECT_EQ(m_Voice->words[0].first, "ScreenRecordStopVoice");
    // The countdown ticks every 0.9 s, so the readings at 1.0, 1.9 and 2.8 s each fall just after
    // a tick, and the fourth tick at 3.6 s closes it.
    RunSeconds(1.0f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "3");
    RunSeconds(0.9f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "2");
    RunSeconds(0.9f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "1");
    RunSeconds(0.9f);  // 3.7 s
    EXPECT_FALSE(Shown("PnlMain/TimeBG"));
    EXPECT_TRUE(Shown("PnlMain/RecordBG"));
    // This reaches 6.2 s. The recorder has run since about 3.8 s, and its 2.4 s are shown as whole
    // seconds, "00:02".
    RunSeconds(2.5f);
    EXPECT_EQ(Part("PnlMain/RecordBG/Time"), "00:02");
    EXPECT_FALSE(Working().empty());

    Manager().RecordStop();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true", "false"}));
    // The stop word is registered only for the length of the recording.
    EXPECT_TRUE(m_Voice->words.empty());
    EXPECT_EQ(IconToast(), "");  // not before the file is saved
    ASSERT_TRUE(RunUntilSaved());
    RunFrames(1);
    const auto saved = Recordings();
    ASSERT_EQ(saved.size(), 1u);
    // Five letters of "Nimbo", 18 characters of time stamp and four of ".mp4".
    EXPECT_TRUE(saved[0].starts_with("Nimbo") && saved[0].ends_with(".mp4") && saved[0].size() == 5 + 18 + 4);
    EXPECT_TRUE(Working().empty());
    // The scan names the saved file itself, where a screenshot has its whole folder scanned.
    EXPECT_EQ(MediaScans(), (std::vector<std::string>{(m_Data.path() / "DCIM/ScreenRecorder" / saved[0]).string()}));
    EXPECT_EQ(IconToast(), "finish:ScreenRecordStopTip");
    EXPECT_EQ(m_Shortcut.back(), "false");
}

TEST_F(ScreenRecordManagerTest, AStopBeforeTheRecorderStartsWritesNothing) {
    struct Case {
        const char* name;
        float stopAfter;  // seconds after Use
    };
    // The second stop falls between the end of the countdown at 3.6 s and the making of the
    // recorder at 3.8 s, when the panel already shows a recording but no file exists.
    const Case cases[] = {
        {"during the countdown", 1.0f},
        {"within 0.2 s of the recording's start", 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the events of the first are dropped here, and its toast
        // is hidden at the end of the loop.
        m_Shortcut.clear();
        Start();
        RunSeconds(c.stopAfter);
        Manager().RecordStop();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true", "false"}));
        // In the second case this runs on to 5.25 s, past the moment at which a recorder still
        // scheduled would have made its file.
        RunSeconds(1.5f);
        EXPECT_TRUE(Recordings().empty());
        EXPECT_TRUE(Working().empty());
        EXPECT_EQ(IconToast(), "");
        EXPECT_FALSE(Manager().IsRecorder());
        Nimbo::Toast::Hide();
        RunFrames(30);
    }
}

TEST(ScreenRecordTime, ReadsMinutesAndSecondsOfTwoDigitsAtLeast) {
    // Minutes are not turned into hours: 65 s is one minute and five seconds, "01:05", and 6000 s
    // is 100 minutes, "100:00".
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {7, "00:07"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {1800, "30:00"}, {6000, "100:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(ScreenRecordManager::TimeText(seconds), text) << seconds;
}

TEST_F(ScreenRecordManagerTest, TheElapsedTimeTurnsFrom0059To0100) {
    Start();
    while (Working().empty()) RunFrames(1);  // the recorder is made: its clock starts
    // Counted from the frame in which the working file appears. The extra 0.05 s keeps the
    // readings at 59.05 and 60.05 s clear of the full second, so the rounding of many added steps
    // does not decide them.
    RunSeconds(59.05f, 0.05f);
    EXPECT_EQ(Part("PnlMain/RecordBG/Time"), "00:59");
    RunSeconds(1.0f, 0.05f);
    EXPECT_EQ(Part("PnlMain/RecordBG/Time"), "01:00");
    Manager().RecordStop();
    // The wait lets the encoder finish its file before the fixture is torn down.
    EXPECT_TRUE(RunUntilSaved());
}

TEST_F(ScreenRecordManagerTest, ARecordingLeftAloneEndsAtItsMaximumLengthAndIsSaved) {
    Start();
    ASSERT_TRUE(Driver());
    EXPECT_EQ(Driver()->MaxDuration(), 1800);  // the template's
    // Shortened during the countdown, so the limit is in place before the recording begins.
    Driver()->SetMaxDuration(5);
    // Countdown, the gap before the recorder, then half a second more than the five allowed.
    // RecordStop is not called here: the recording has to end by itself.
    RunSeconds(3.6f + 0.2f + 5.5f, 0.1f);
    ASSERT_TRUE(RunUntilSaved());
    RunFrames(1);
    EXPECT_EQ(IconToast(), "warning:ScreenRecordLong");
    EXPECT_FALSE(Manager().IsRecorder());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Shortcut.back(), "false");
}

TEST_F(ScreenRecordManagerTest, LeftoversGoOnlyAtARealStartAndNeverTheFileBeingWritten) {
    const std::string files = "Android/data/com.quorvel.mobile.nimbo/files/";
    // Only the first file has both the "recording" prefix and the .mp4 ending, so it alone is
    // taken for a leftover; each of the others fails one of the two conditions.
    m_Data.Write(files + "recording_old.mp4", "x");
    m_Data.Write(files + "other.mp4", "x");
    m_Data.Write(files + "recording.txt", "x");
    Start();
    EXPECT_EQ(Working(), (std::vector<std::string>{"other.mp4", "recording.txt"}));
    RunSeconds(5.0f);
    const auto writing = Working();
    // The two files that were kept and the one being written.
    ASSERT_EQ(writing.size(), 3u);
    // An unchanged count after the second Use shows that it was refused before the storage was
    // asked for and before the cleanup.
    const size_t storageCalls = JavaCalls("getAvailableInternalMemorySize").size();

    Manager().Use();  // a second start while recording
    EXPECT_EQ(IconToast(), "warning:ScreenRecordRepeatTip");
    EXPECT_EQ(Working(), writing);
    EXPECT_EQ(JavaCalls("getAvailableInternalMemorySize").size(), storageCalls);
    EXPECT_TRUE(Manager().IsRecorder());

    Manager().RecordStop();
    // The stopped recording's file may still be in the working folder here. If this start's
    // cleanup took it for a leftover, the single saved file expected below would be missing.
    Manager().Use();  // a new start while the last file is being finished
    EXPECT_TRUE(Manager().IsRecorder());
    ASSERT_TRUE(RunUntilSaved());
    EXPECT_EQ(Recordings().size(), 1u);
    EXPECT_TRUE(Manager().IsRecorder());  // the saved recording's stop leaves the new one running
    // The frames of RunUntilSaved take no time, so the new recording is still in its countdown and
    // this stop has no file to finish.
    Manager().RecordStop();
}

TEST_F(ScreenRecordManagerTest, LowStorageRefusesAStartAndStopsAndSavesARecording) {
    // 299 is refused and 300 below is accepted, so 300 is the least amount that allows a start.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.availableInternalMemory = 299; });
    m_Data.Write("Android/data/com.quorvel.mobile.nimbo/files/recording_old.mp4", "x");
    Manager().Use();
    EXPECT_EQ(IconToast(), "error:StorageSpaceNo");
    EXPECT_FALSE(Manager().IsRecorder());
    // A refused start sends no shortcut event, so listeners do not see a recording that never
    // began.
    EXPECT_TRUE(m_Shortcut.empty());
    EXPECT_EQ(Working().size(), 1u);  // no cleanup either

    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.availableInternalMemory = 300; });
    Start();
    // Stops short of the first storage check at 120 s, so the drop in storage below comes in the
    // middle of a recording.
    RunSeconds(3.6f + 100, 1.0f);
    EXPECT_TRUE(Manager().IsRecorder());
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.availableInternalMemory = 100; });
    // About 20 s remain until that check, well within the 30 tries. The loop ends in the second
    // the manager stops, while its toast is still up.
    for (int second = 0; second < 30 && Manager().IsRecorder(); ++second) RunSeconds(1.0f, 1.0f);
    EXPECT_EQ(IconToast(), "error:ScreenRecordNoSpace");  // at the first check, 120 s into the recording
    EXPECT_FALSE(Manager().IsRecorder());
    EXPECT_TRUE(RunUntilSaved());
}

TEST_F(ScreenRecordManagerTest, ThePauseOfTheApplicationStopsAndSaves) {
    Start();
    RunSeconds(5.0f);
    // The event is sent for both directions: false leaves the recording running, true ends it and
    // the file is still saved.
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {false});
    EXPECT_TRUE(Manager().IsRecorder());
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {true});
    EXPECT_FALSE(Manager().IsRecorder());
    EXPECT_TRUE(RunUntilSaved());
}

TEST_F(ScreenRecordManagerTest, ByVoiceTheToastsComeLaterAndTheHintOnce) {
    Start();
    RunSeconds(5.0f);
    // With this flag set, a toast waits a little over a second and clears the flag when it shows.
    Nimbo::Toast::IsVoice = true;
    Manager().Use();
    EXPECT_EQ(IconToast(), "");
    RunSeconds(1.2f);
    EXPECT_EQ(IconToast(), "warning:ScreenRecordRepeatTip");
    EXPECT_FALSE(Nimbo::Toast::IsVoice);

    ASSERT_EQ(m_Voice->words.size(), 1u);
    // Calling the callback registered with the word does what hearing the word would do.
    m_Voice->words[0].second();  // the stop word
    EXPECT_FALSE(Manager().IsRecorder());
    ASSERT_TRUE(RunUntilSaved());
    // Compared with the finish toast and not with "", because no time passes during the save and
    // the earlier warning may still be up.
    EXPECT_NE(IconToast(), "finish:ScreenRecordStopTip");
    RunSeconds(1.2f);
    EXPECT_EQ(IconToast(), "finish:ScreenRecordStopTip");
    RunSeconds(1.5f);  // 2.5 s after the stop
    EXPECT_EQ(TextToast(), "ScreenRecordOneTip");
    EXPECT_FALSE(Nimbo::Toast::IsVoice);
    Nimbo::Toast::Hide();
    RunSeconds(1.0f);
    EXPECT_EQ(TextToast(), "");  // the second stop (after the save) schedules no second hint

    Restart();
    // The mark that the hint was given is kept in the preferences, so the new manager finds it
    // set.
    EXPECT_TRUE(Manager().IsRecordInfoEnable());
}

}  // namespace
}  // namespace NimboTest
