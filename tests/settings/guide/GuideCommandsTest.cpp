/*
 * Runs the tour's triggers and commands through the real guide manager, mostly in a tiny guide of
 * two steps built from tables. Run starts step 11 with the commands under test; step 12 waits for
 * it and writes "Start next" to a journal, which is how a test sees that step 11 completed.
 * Events, gestures, timers and clips are then supplied by the test to finish the commands or to
 * show that nothing listens any more. Several tests repeat this in a loop and must finish the
 * guide and empty the journal before the next round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "settings/guide/GuideFactory.h"
#include "settings/guide/GuideFixture.h"
#include "settings/guide/GuideModule.h"
#include "settings/guide/GuideTriggers.h"
#include "settings/guide/IGuideSubTitleModel.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/services/IGuideVoiceWords.h"
#include "support/BundleFiles.h"
#include "support/WavBytes.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using Journal = std::vector<std::string>;
using VadevFramework::EngineEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::GuideEventID;
using VadevFramework::RecordingViewBase;
using VadevFramework::TouchEventController;

// The tour's commands in guides of one or two steps; step 12 follows 11
// (TestCommand:next), so whether 11 completed shows in the journal.
class GuideCommandsTest : public GuideFixture {
protected:
    // The subtitle model is a singleton so that a test resolving it gets the very object the
    // command wrote to. The first three lines of the table are its header; the entries come after
    // them.
    void SetUp() override {
        GuideFixture::SetUp();
        RecordingViewBase::Reset();
        VadevFramework::RegisterRecordingViews<0, 11, 12, 13, 15, 16, 24>();
        VadevFramework::Container::RegistSingleton<Nimbo::IGuideSubTitleModel, Nimbo::GuideSubTitleModel>();
        VadevFramework::TDLanguageTable::Parse(
            "key\ttext\nstring\tstring\nId\tKey\nGuideWelcome\tWelcome aboard\nGuideClip\tOne\n");
    }
    // The event bus, the view manager and the language table outlive the test. Listeners are
    // therefore removed, the views forgotten and the table replaced by one with only its header,
    // so later tests find no entries from here.
    void TearDown() override {
        m_Events.UnRegisterAll();
        Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\n");
        GuideFixture::TearDown();
    }
    // One guide: step 11 runs `commands`, step 12 (TestCommand:next) waits for it.
    static void Run(const std::string& commands, const std::string& common = "") {
        // Step 12 names step 11 in its last column and so starts only when 11 has completed. A
        // command that completes at once has its effect inside StartGuideTrack, which is why some
        // tests check without running a frame.
        Tables({{1, "EmptyTrigger"}},
               {{11, 1, "EmptyTrigger", commands, common}, {12, 1, "EmptyTrigger", "TestCommand:next", "", 11}});
        Manager().StartGuideTrack();
    }
    // Reads the journal without emptying it, so in a loop TakeJournal has to be called between
    // rounds; otherwise the line from an earlier round would still count.
    static bool NextStarted() {
        for (const std::string& line : GuideJournal())
            if (line == "Start next") return true;
        return false;
    }
    // Registering through the helper lets TearDown remove these listeners in one call, which
    // matters because they are bound to this fixture object.
    void Record(int id) { m_Events.Register(id, VadevFramework::OnEvent::Bind<&GuideCommandsTest::OnEvent>(this)); }
    // Writes an event as its number and parameters, such as 3000006() for one sent with none, so
    // that order and content can be compared as text.
    void OnEvent(int key, const Engine::ObjectArray& param) {
        m_Sent.push_back(std::to_string(key) + "(" + GuideParamText(param) + ")");
    }

    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    Journal m_Sent;
};

TEST_F(GuideCommandsTest, TheTourRegistersItsTriggersAndCommandsByClassName) {
    for (const char* name : {"FirstTrigger", "EmptyTrigger"})
        EXPECT_TRUE(VadevFramework::GuideTriggerFactory::Instance().Create(name)) << name;
    // The class exists and is tested directly below, but it has no entry in the factory, so a
    // table naming it would get nothing.
    EXPECT_FALSE(VadevFramework::GuideTriggerFactory::Instance().Create("EventTrigger")) << "not the tour's";
    for (const char* name : {"EventCommand", "OpenPanelCommand", "GuideVideoCommand", "GuideLongTouchCommand",
                             "GuideTouchCommand", "DelayCommand", "GuideSubTitleCommand", "ClosePanelCommand",
                             "GuideTwoFingerCommand", "PlayAudioCommand", "SetRayCommand", "GuideFinishCommand"})
        EXPECT_TRUE(VadevFramework::GuideCommandFactory::Instance().Create(name)) << name;
}

TEST_F(GuideCommandsTest, FirstTriggerIsReadyOnceInTheDevicesLife) {
    struct Case {
        bool usedDevice;
        Journal reports;
    };
    for (const Case& c : {Case{false, {"true"}}, Case{true, {"false"}}}) {
        // The first round has no saved key and reports true; the second reports false because the
        // key is 1.
        if (c.usedDevice) Platform::SaveSystem::Instance().Save(Nimbo::FirstTrigger::kFirstStartKey, 1);
        Nimbo::FirstTrigger trigger;
        Journal reports;
        // The report must come before the key is saved: within it the trigger still agrees with
        // the reported result, while after Start it is no longer ready.
        trigger.Start([&](bool result, VadevFramework::ITrigger& from) {
            EXPECT_EQ(&from, &trigger);
            EXPECT_EQ(from.isReady(), result) << "saved after the report";
            reports.push_back(result ? "true" : "false");
        });
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(trigger.isReady()) << "FIRST_START is 1 now";
        EXPECT_EQ(Platform::SaveSystem::Instance().Load<int>(Nimbo::FirstTrigger::kFirstStartKey, -1), 1);
    }
}

TEST_F(GuideCommandsTest, EventTriggerIsReadyForGoodOnceItsEventArrived) {
    Nimbo::EventTrigger trigger;
    trigger.SetParam({"GuideEventID", "StopVideo"});
    int reports = 0;
    // A true report adds 1 and a false one 100, so the single number 1 proves exactly one report
    // and that it was true.
    trigger.Start([&](bool result, VadevFramework::ITrigger&) { reports += result ? 1 : 100; });
    EXPECT_FALSE(trigger.isReady());
    // Sent by its plain number, which is that of StopVideo, and with parameters; neither may
    // matter to the trigger, which looks only at the id.
    EventSystemManager::Instance().Send(3000005, Engine::ObjectArray{1, "any"});
    EXPECT_TRUE(trigger.isReady());
    EXPECT_EQ(reports, 1);
    trigger.Stop();
    EventSystemManager::Instance().Send(GuideEventID::StopVideo);
    EXPECT_EQ(reports, 1) << "stopped: no listener";
    trigger.Start({});
    EXPECT_TRUE(trigger.isReady()) << "a new start does not reset it";
    trigger.Stop();

    // One row has an unknown group of ids, the other an unknown member. Both log a single error
    // when the parameters are set, and a later Start listens to nothing, so StopVideo leaves the
    // trigger unready.
    for (Engine::ObjectArray names :
         {Engine::ObjectArray{"NoSuchID", "StopVideo"}, Engine::ObjectArray{"GuideEventID", "Nope"}}) {
        LogCapture log;
        Nimbo::EventTrigger unresolved;
        unresolved.SetParam(names);
        EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u) << names[1].ToString();
        unresolved.Start({});
        EventSystemManager::Instance().Send(GuideEventID::StopVideo);
        EXPECT_FALSE(unresolved.isReady());
        unresolved.Stop();
    }
}

TEST_F(GuideCommandsTest, EventCommandSendsItsEventAndCompletes) {
    Record(static_cast<int>(GuideEventID::FinishGuide));
    Run("EventCommand:GuideEventID,FinishGuide");
    EXPECT_EQ(m_Sent, Journal{"3000006()"});
    EXPECT_TRUE(NextStarted());
    LogCapture log;
    // The guide of the first half has to be finished before Run replaces the tables and starts it
    // anew. The count of 1 below is the event from that first half.
    Manager().FinishAll();
    Run("EventCommand:GuideEventID,NoSuch");
    EXPECT_TRUE(log.Contains("EventCommand: GuideEventID has no member NoSuch"));
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(GuideCommandsTest, ASubtitleWithItsScreenEndsInTheFrameTheScreenStartsToShow) {
    // The subtitle screen's part: it reports 1000008 as soon as it shows.
    const VadevFramework::OnViewSwitchDelegate report = [](int view) {
        if (view == 13) EventSystemManager::Instance().Send(EngineEventID::OnFinishOpenPanelCommand);
    };
    // The delegate is kept in a variable because the same one is needed to remove it at the end;
    // the view manager would otherwise keep calling it in later tests.
    VadevFramework::UIManager::Instance().AddOnViewEnterStartEvent(report);
    // The #0 stands for the first of the step's common parameters, here GuideWelcome, which the
    // command then looks up in the language table. The subtitle alone does not end the step; the
    // report of screen 13 does.
    Run("GuideSubTitleCommand:#0;OpenPanelCommand:13", "GuideWelcome");
    RunFrames(1);
    EXPECT_EQ(VadevFramework::Container::Resolve<Nimbo::IGuideSubTitleModel>()->Content(), "Welcome aboard");
    EXPECT_TRUE(RecordingViewBase::Take().starts_with("13.Create"));
    EXPECT_TRUE(NextStarted());
    VadevFramework::UIManager::Instance().RemoveOnViewEnterStartEvent(report);
}

TEST_F(GuideCommandsTest, OpenPanelWaitsForTheScreensReportAndAFalseReportDropsTheStep) {
    struct Case {
        std::string command;
        Engine::ObjectArray report;
        bool completes;
        std::string views;
    };
    // An id of -1 opens nothing and still waits for a report. An empty report counts as success,
    // while false ends the waiting without completing the step, so step 12 never starts.
    const Case cases[] = {
        {"OpenPanelCommand:-1", {}, true, ""},
        {"OpenPanelCommand:x", {}, true, ""},  // logged, no view, still waiting
        {"OpenPanelCommand:12", {true}, true, "12."},
        {"OpenPanelCommand:12", {false}, false, "12."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Run(c.command);
        RunFrames(1);
        EXPECT_EQ(RecordingViewBase::Take().find("12.") != std::string::npos, !c.views.empty()) << c.command;
        EXPECT_FALSE(NextStarted()) << c.command << ": waits";
        EventSystemManager::Instance().Send(EngineEventID::OnFinishOpenPanelCommand, c.report);
        EXPECT_EQ(NextStarted(), c.completes) << c.command;
        if (c.command.ends_with("x")) {
            EXPECT_TRUE(log.Contains("OpenPanelCommand: the view id \"x\" is no number"));
        }
        // Without a parameter this report would complete the step if the command were still
        // listening, so it also shows that the false report has released it.
        EventSystemManager::Instance().Send(EngineEventID::OnFinishOpenPanelCommand);
        EXPECT_EQ(NextStarted(), c.completes) << c.command << ": nothing listens any more";
        Manager().FinishAll();
        TakeJournal();
    }
}

TEST_F(GuideCommandsTest, ClosePanelQuitsItsViewAndCompletes) {
    // The view has to be open before the command can close it. Emptying the record afterwards
    // makes sure that the hiding found below was caused by the command.
    VadevFramework::UIManager::Instance().Enter(12);
    RunFrames(1);
    RecordingViewBase::Take();
    Run("ClosePanelCommand:12");
    RunFrames(1);
    EXPECT_TRUE(RecordingViewBase::Take().find("12.Hide") != std::string::npos);
    EXPECT_TRUE(NextStarted());
}

TEST_F(GuideCommandsTest, DelayCompletesAfterItsScaledTimeAndIsCancelledWhenTheStepEndsFirst) {
    Run("DelayCommand:2.5");
    // A frame of 1/64 s is exact in binary, so no rounding error builds up: the delay ends at
    // frame 160, between the 140 checked here and the 166 reached below.
    RunFrames(140, 1.0f / 64);  // 2.1875 s
    EXPECT_FALSE(NextStarted());
    RunFrames(26, 1.0f / 64);  // 2.59 s
    EXPECT_TRUE(NextStarted());
    Manager().FinishAll();
    TakeJournal();

    // Two commands in one step: completing the other one finishes the step, and the delay must be
    // cancelled with it.
    Run("DelayCommand:2.5;TestCommand:other");
    TestCommand::Complete("other");
    EXPECT_TRUE(NextStarted());
    // Ends the guide so that no step is left to write to the journal. The 200 frames after it last
    // 3.125 s, longer than the delay, so a surviving timer would have fired.
    TestCommand::Complete("next");  // the guide ends
    TakeJournal();
    RunFrames(200, 1.0f / 64);
    EXPECT_TRUE(TakeJournal().empty()) << "the cancelled timer does nothing";
}

TEST_F(GuideCommandsTest, TouchCommandsCompleteAtTheirGestureAndLeaveNothingListeningWhenTheStepEndsAnotherWay) {
    using Notice = TouchEventController::Notice;
    struct Case {
        std::string command;
        Notice TouchEventController::*gesture;
    };
    // The pointer to member lets one loop read the listener count of the gesture that belongs to
    // each command and raise it.
    const Case cases[] = {
        {"GuideTouchCommand", &TouchEventController::OnTouchDown},
        {"GuideLongTouchCommand", &TouchEventController::OnLongTapStart},
        {"GuideTwoFingerCommand", &TouchEventController::On2FingerSwipe},
    };
    TouchEventController& touch = TouchEventController::Instance();
    for (const Case& c : cases) {
        Run(c.command);
        // Assumes that nothing else listens to the gesture, in this test or left over from an
        // earlier one; the count is compared with exactly 1.
        EXPECT_EQ((touch.*c.gesture).ListenerCount(), 1) << c.command;
        (touch.*c.gesture).Invoke();
        EXPECT_TRUE(NextStarted()) << c.command;
        EXPECT_EQ((touch.*c.gesture).ListenerCount(), 0) << c.command;
        Manager().FinishAll();
        TakeJournal();

        LogCapture log;
        // Now the step ends through its other command. The gesture must be released then, and
        // raising it afterwards must not finish step 11 again, which the log would show as a
        // second line.
        Run(c.command + ";TestCommand:other");
        TestCommand::Complete("other");
        EXPECT_EQ((touch.*c.gesture).ListenerCount(), 0) << c.command << ": released with its step";
        (touch.*c.gesture).Invoke();
        EXPECT_EQ(log.Count("#GuideStep Finish:11"), 1u) << c.command << ": no second report";
        Manager().FinishAll();
        TakeJournal();
    }
}

TEST_F(GuideCommandsTest, VideoCommandAsksTheVideoScreenAndCompletesWhenTheVideoEnds) {
    Record(static_cast<int>(GuideEventID::PlayVideo));
    Run("GuideVideoCommand:intro.mp4,1,0,GuideWelcome");
    // The parameters are passed on as written in the table; the subtitle's language key is not
    // translated here.
    EXPECT_EQ(m_Sent, Journal{"3000002(intro.mp4,1,0,GuideWelcome)"});
    EXPECT_FALSE(NextStarted());
    // Asking for the video does not complete the step. Only this event from the video screen does.
    EventSystemManager::Instance().Send(GuideEventID::FinishVideoStep);
    EXPECT_TRUE(NextStarted());
}

TEST_F(GuideCommandsTest, FinishCommandEndsTheTourForTheHome) {
    // These screens are opened so that there is something to remove: the command has to destroy
    // them, not just hide them, and save that the tour is finished.
    for (int view : {11, 12, 13}) VadevFramework::UIManager::Instance().Enter(view);
    RunFrames(1);
    RecordingViewBase::Take();
    Run("GuideFinishCommand");
    RunFrames(1);
    EXPECT_EQ(Platform::SaveSystem::Instance().Load<int>(Nimbo::GuideModule::kFinishGuideKey, -1), 1);
    const std::string views = RecordingViewBase::Take();
    for (const char* gone : {"11.Destroy", "12.Destroy", "13.Destroy"})
        EXPECT_NE(views.find(gone), std::string::npos) << views;
    EXPECT_NE(views.find("0.Show"), std::string::npos) << "the home shows: " << views;
    EXPECT_TRUE(NextStarted());
}

TEST_F(GuideCommandsTest, SetRayShowsOrHidesTheRayAndCompletes) {
    using VadevFramework::PointerRayEventID;
    for (PointerRayEventID id :
         {PointerRayEventID::OnShowRay, PointerRayEventID::OnHidePointer, PointerRayEventID::OnPointerFixedCenter})
        Record(static_cast<int>(id));
    struct Case {
        std::string flag;
        bool show;
    };
    // The text for true is accepted in capitals too, while an empty flag and an unknown word count
    // as off.
    for (const Case& c : {Case{"1", true}, Case{"TRUE", true}, Case{"0", false}, Case{"no", false}, Case{"", false}}) {
        m_Sent.clear();
        Run("SetRayCommand:" + c.flag);
        const std::string show = c.show ? "True" : "False", hide = c.show ? "False" : "True";
        // The first event carries the flag and the other two its opposite, so "0" gives False,
        // True, True. The order is compared as well.
        EXPECT_EQ(m_Sent, (Journal{"4000001(" + show + ")", "4000003(" + hide + ")", "4000002(" + hide + ")"}))
            << c.flag;
        EXPECT_TRUE(NextStarted());
        Manager().FinishAll();
        TakeJournal();
    }
}

// The clip "One" (1 s) in the package's audio bundle, named by the language key "GuideClip".
class GuideAudioTest : public GuideCommandsTest {
protected:
    // The path to the package is set before the resource manager is first asked for here, and the
    // bundle is written before a test plays from it.
    void SetUp() override {
        Engine::Application::SetStreamingAssetsPath(NimboTest::PackageDir());
        VadevFramework::ResManager::Instance();
        GuideCommandsTest::SetUp();
        NimboTest::WriteBundle(m_Scratch.File("package/AssetBundle/audio.assetbundle"),
                               {{"One", "AudioClip", NimboTest::WavBytes(1000, 1000)}});
    }
    // Unloaded after the base class has finished the guides, so that no running command loses its
    // clip to this call.
    void TearDown() override {
        GuideCommandsTest::TearDown();
        VadevFramework::ResManager::Instance().UnloadAll(true);
    }
};

TEST_F(GuideAudioTest, PlayAudioCompletesAtTheClipsEndOnlyWithItsFinishFlag) {
    struct Case {
        std::string params;
        bool completes;
    };
    // The flag may be a number or a word, and a missing one counts as off: the clip plays, but the
    // step then waits for something else to end it.
    for (const Case& c : {Case{"GuideClip,1", true}, Case{"GuideClip,True", true}, Case{"GuideClip,0", false},
                          Case{"GuideClip,false", false}, Case{"GuideClip", false}}) {
        Run("PlayAudioCommand:" + c.params);
        // Ten frames make 1.25 s, just past the 1.2 s after which the end of the clip is noticed.
        RunFrames(10, 0.125f);  // the clip's second and the manager's 0.2 s
        EXPECT_EQ(NextStarted(), c.completes) << c.params;
        Manager().FinishAll();
        TakeJournal();
    }
    LogCapture log;
    // With no clip name the command logs an error and stays open, so a step holding only this
    // command would never end by itself.
    Run("PlayAudioCommand:");
    EXPECT_TRUE(log.Contains("PlayAudioCommand Init With Invalid Param."));
    RunFrames(10, 0.125f);
    EXPECT_FALSE(NextStarted()) << "no clip: never completes";
}

// The recogniser as the tour's spoken word reaches it, journalled.
class RecordingVoiceWords : public Nimbo::IGuideVoiceWords {
public:
    // Writes to the same journal as the guide's steps, so the order of words and steps can be
    // compared. An empty reading leaves a space at the end of the line, as in the first case
    // below.
    void AddGuideWord(int language, const std::string& name, const std::string& pinyin) override {
        GuideJournal().push_back("Add " + std::to_string(language) + " " + name + " " + pinyin);
    }
    void RemoveWord(int language, const std::string& name) override {
        GuideJournal().push_back("Remove " + std::to_string(language) + " " + name);
    }
    void Commit() override { GuideJournal().push_back("Commit"); }
};

TEST_F(GuideCommandsTest, VoiceCommandWaitsForItsWordInTheRecognisersLanguage) {
    VadevFramework::Container::Regist<Nimbo::IGuideVoiceWords, RecordingVoiceWords>();
    struct Case {
        std::string language;
        std::string word;
        Journal added;
        std::string heard;
    };
    // In language 0 the entry is split at the bar into the word and its reading. In language 1
    // nothing is split, and the semicolon that separates commands in a step is plain text here.
    const Case cases[] = {
        {"1", "hello; there", {"Add 1 hello; there ", "Commit"}, "hello; there"},  // English: the whole text
        {"0", "ni hao|ni3 hao3", {"Add 0 ni hao ni3 hao3", "Commit"}, "ni hao"},
    };
    for (const Case& c : cases) {
        // The table has to be parsed before Run, as the command takes both the language and the
        // word from it.
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" + c.language +
                                               "\nGuideHello\t" + c.word + "\n");
        Run("GuideVoiceCommand:GuideHello;TestCommand:other");
        Journal journal = TakeJournal();
        // The first and last lines are left out, so what is compared is just the adding of the
        // word and the commit.
        EXPECT_EQ(Journal(journal.begin() + 1, journal.end() - 1), c.added) << c.language;
        // Neither another text nor a message without any parameter may complete the step, and the
        // second must not break the handler.
        EventSystemManager::Instance().Send(GuideEventID::GetVoiceMsg, {"something else"});
        EventSystemManager::Instance().Send(GuideEventID::GetVoiceMsg, {});
        EXPECT_FALSE(NextStarted());
        EventSystemManager::Instance().Send(GuideEventID::GetVoiceMsg, {c.heard});
        journal = TakeJournal();
        ASSERT_GE(journal.size(), 2u);
        // The word is taken back and committed before the next step starts, so that step does not
        // begin with the old word still active.
        EXPECT_EQ(Journal(journal.begin(), journal.begin() + 2),
                  (Journal{"Remove " + c.language + " " + c.heard, "Commit"}));
        EXPECT_EQ(journal.back(), "Start next");
        Manager().FinishAll();
        TakeJournal();
    }
    // A step ended another way leaves the word with the recogniser and nothing listening.
    Run("GuideVoiceCommand:GuideHello;TestCommand:other");
    TestCommand::Complete("other");
    TakeJournal();
    // The table of the last round is still loaded, so this is the awaited word; silence therefore
    // means that nothing listens, not that the word was wrong.
    EventSystemManager::Instance().Send(GuideEventID::GetVoiceMsg, {"ni hao"});
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GuideCommandsTest, TheHomeKeyLeavesTheRunningTourWithNothingOfItLeft) {
    // One step with both a gesture and a timer, because each has to be released in its own way
    // when the tour is left.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", "GuideTouchCommand;DelayCommand:1"}});
    Nimbo::GuideModule::Instance().StartGuide();
    ASSERT_EQ(Manager().TrackingGuides().size(), 1u);
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    EXPECT_TRUE(Manager().TrackingGuides().empty());
    EXPECT_EQ(TouchEventController::Instance().OnTouchDown.ListenerCount(), 0);
    // Capturing begins only after the home key, so lines logged while leaving do not count and
    // only a late report from the timer could be found.
    LogCapture log;
    RunFrames(90);
    EXPECT_FALSE(log.Contains("#GuideStep")) << "the delay was cancelled";
    // The module is a singleton, and its started tour would otherwise carry over into later tests.
    Nimbo::GuideModule::Instance().Reset();
}

}  // namespace
}  // namespace NimboTest
