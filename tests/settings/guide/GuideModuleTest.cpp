/*
 * Runs the guide tour over small tables and checks how it starts, how the home key, the back
 * button and a second run end it, and what it leaves saved. The tests act through StartGuide,
 * StartGuideIfDue, the RestartGuide command and sent key events, and move the tour on with
 * TestCommand::Complete. The outcome is read from three records: the command journal, the ray
 * events and the calls on the recording views. A Take call hands over one record and empties it,
 * so the place of the Take calls decides which actions an expectation covers.
 */
#include "settings/guide/GuideModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/files/AppConfig.h"
#include "framework/files/DataRecord.h"
#include "platform/save/SaveSystem.h"
#include "settings/GuideModuleFront.h"
#include "settings/guide/GuideFixture.h"
#include "shell/entry/LauncherEntry.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using Nimbo::GuideModule;
using VadevFramework::EventSystemManager;
using VadevFramework::PointerRayEventID;
using VadevFramework::RecordingViewBase;
using VadevFramework::UIManager;
using Journal = std::vector<std::string>;

// The tour over small tables: guide 1 of three steps, 11 and 12 waiting for
// TestCommand "a" and "b" (12 a key step), 13 opening the video screen with
// an OpenPanelCommand; guide 2 the last, after guide 1. The views are
// recording stand-ins; the ray events are journalled.
class GuideModuleTest : public GuideFixture {
public:
    // Public, unlike OnRay, because a TEST_F body is a derived class and may form
    // &GuideModuleTest::OnPanel only if the member is public. An event without arguments is kept
    // as an empty string, so it still counts as an entry.
    void OnPanel(int, const Engine::ObjectArray& param) {
        m_Panel.push_back(param.empty() ? "" : param.front().ToString());
    }

protected:
    void SetUp() override {
        GuideFixture::SetUp();
        VadevFramework::Container::RegistSingleton<Nimbo::IGuideModule, Nimbo::GuideModuleFront>();
        RecordingViewBase::Reset();
        VadevFramework::RegisterRecordingViews<0, 2, 11, 12, 13, 15, 16, 24>();
        Nimbo::BackLogic::Instance().Initialize();
        for (PointerRayEventID id : {PointerRayEventID::OnShowRay, PointerRayEventID::OnPointerFixedCenter})
            m_Events.Register(id, VadevFramework::OnEvent::Bind<&GuideModuleTest::OnRay>(this));
        // Steps are chained by their sixth value: 12 follows 11 and 13 follows 12. Completing "a"
        // therefore starts the wait for "b", and completing "b" enters view 11.
        Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}},
               {{11, 1, "EmptyTrigger", "TestCommand:a"},
                {12, 1, "EmptyTrigger", "TestCommand:b", "", 11, true},
                {13, 1, "EmptyTrigger", "OpenPanelCommand:11", "", 12},
                {21, 2, "EmptyTrigger", "TestCommand:c"}});
    }
    // The modules are singletons that outlive a test, so what a test changed in them is put back
    // here. The listeners go first, so that nothing sent during the clean-up reaches a half-reset
    // fixture, and the base fixture goes last.
    void TearDown() override {
        m_Events.UnRegisterAll();
        GuideModule::Instance().Reset();
        Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Release();
        UIManager::Instance().ResetDic();
        UIManager::Instance().ResetStack();
        VadevFramework::AppConfig::Instance().SetIsGuideActive(false);
        GuideFixture::TearDown();
    }
    // Writes an entry such as "OnShowRay(False)", the event's name with its first argument.
    // front() needs at least one argument, so both ray events must be sent with their flag.
    void OnRay(int key, const Engine::ObjectArray& param) {
        m_Ray.push_back(Engine::EnumToString(static_cast<PointerRayEventID>(key)) + "(" + param.front().ToString() +
                        ")");
    }
    std::vector<std::string> TakeRay() { return std::exchange(m_Ray, {}); }
    static void HomeKey() { EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown); }
    // The default of -1 is also the value of an unfinished tour, so a key that was not saved and a
    // saved -1 read the same here.
    static int FinishGuideSaved() {
        return Platform::SaveSystem::Instance().Load<int>(GuideModule::kFinishGuideKey, -1);
    }
    // Another screen's back handler, which nothing of the tour may take.
    void OtherScreensBack() { ++m_OtherBack; }
    // Binds the same method to the same test at each call, so a fresh OtherBack(this) compares
    // equal to the one pushed earlier. The tests use that to find the handler in Handlers().
    static Nimbo::BackLogic::Action OtherBack(GuideModuleTest* test) {
        return Nimbo::BackLogic::Action::Bind<&GuideModuleTest::OtherScreensBack>(test);
    }

    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    std::vector<std::string> m_Ray;
    // Not emptied by a Take call: it holds everything received since the listener was registered.
    std::vector<std::string> m_Panel;
    int m_OtherBack = 0;
};

TEST_F(GuideModuleTest, TheTourIsFinishedOnceFinishGuideHoldsAnythingButMinusOne) {
    EXPECT_FALSE(GuideModule::Instance().IsFinishGuide()) << "absent";
    // The 0 shows that the value is compared with -1 and not read as a yes or no.
    for (auto [value, finished] : {std::pair{-1, false}, std::pair{1, true}, std::pair{0, true}}) {
        Platform::SaveSystem::Instance().Save(GuideModule::kFinishGuideKey, value);
        EXPECT_EQ(GuideModule::Instance().IsFinishGuide(), finished) << value;
    }
}

TEST_F(GuideModuleTest, ClearingTheGuideEmptiesAndSavesTheDataRecord) {
    VadevFramework::IDataRecord& record = VadevFramework::DataRecord::Instance();
    record.SetInt("guide_1", 1);
    // Without this save the stored record would not hold the 1, and the check after Init() would
    // pass even if ClearGuide() had saved nothing.
    record.Save();
    GuideModule::Instance().ClearGuide();
    EXPECT_EQ(record.GetInt("guide_1", -1), -1);
    record.Init();
    EXPECT_EQ(record.GetInt("guide_1", -1), -1) << "the empty record was saved";
}

TEST_F(GuideModuleTest, TheEntryStartsTheTourOnlyWhenSwitchedOnAndNotFinished) {
    struct Case {
        bool active;
        int finishGuide;
        bool started;
    };
    // Only the first case starts a tour. The other two each miss one condition: the second is
    // already finished, the third is switched off.
    for (const Case c : {Case{true, -1, true}, Case{true, 1, false}, Case{false, -1, false}}) {
        VadevFramework::AppConfig::Instance().SetIsGuideActive(c.active);
        Platform::SaveSystem::Instance().Save(GuideModule::kFinishGuideKey, c.finishGuide);
        // Guide 1 is marked as done in each round. A start that kept the record would pass over
        // it, so "Set a" in the journal proves that the record was emptied first.
        VadevFramework::DataRecord::Instance().SetInt("guide_1", 1);
        EXPECT_EQ(Nimbo::LauncherEntry::StartGuideIfDue(), c.started) << c.active << c.finishGuide;
        if (c.started) {
            EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a"})) << "the record was emptied: guide 1 runs again";
            EXPECT_EQ(TakeRay(), (std::vector<std::string>{"OnShowRay(False)", "OnPointerFixedCenter(True)"}));
            EXPECT_EQ(RecordingViewBase::Take(), "") << "no home";
        } else {
            EXPECT_TRUE(Manager().TrackingGuides().empty());
        }
        // Stops what the round started and drops the ray events this may send, so that the next
        // round begins without a running guide.
        Manager().FinishAll();
        GuideModule::Instance().Reset();
        TakeRay();
    }
}

TEST_F(GuideModuleTest, TheHomeKeyMidTourEndsItAndShowsTheHomeOnce) {
    // A handler below the tour serves as a marker: if the tour popped more than it pushed, this
    // one would be missing at the end.
    Nimbo::BackLogic::Instance().Push(OtherBack(this));
    GuideModule::Instance().StartGuide();
    // Completes step 11, so step 12 is the one running when the home key comes. That is why the
    // journal then names "b" and not "a".
    TestCommand::Complete("a");
    TakeJournal();
    TakeRay();
    HomeKey();
    EXPECT_EQ(FinishGuideSaved(), 1);
    EXPECT_EQ(TakeJournal(), (Journal{"Finish b false"})) << "the running command got its finish";
    EXPECT_TRUE(Manager().TrackingGuides().empty());
    // Guide 2 is the last one and is marked although it never ran, while guide 1, which was
    // interrupted, stays unmarked.
    EXPECT_TRUE(GuideModule::Instance().IsLastGuideFinish());
    EXPECT_FALSE(Finished(1)) << "only the last guide is marked";
    const std::string views = RecordingViewBase::Take();
    EXPECT_EQ(views, "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus")
        << "the home, once, although the home key sent on reaches the home listener twice";
    EXPECT_EQ(TakeRay().front(), "OnShowRay(True)");
    EXPECT_EQ(Nimbo::BackLogic::Instance().Handlers(), std::vector<Nimbo::BackLogic::Action>{OtherBack(this)})
        << "the tour pushed nothing, so it pops nothing";
    // A second press shows what is still registered. A listener left behind by the tour would add
    // journal entries or more ray events than the one expected.
    HomeKey();
    EXPECT_EQ(TakeRay(), std::vector<std::string>{"OnShowRay(True)"}) << "only the shell's home listens now";
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GuideModuleTest, TheHomeKeyDestroysTheGuideScreens) {
    GuideModule::Instance().StartGuide();
    TestCommand::Complete("a");
    TestCommand::Complete("b");
    // Step 13 has entered view 11 by now; view 16 is put on top by hand, so that two guide screens
    // are open when the key comes.
    UIManager::Instance().Enter(16, VadevFramework::EnterOptions::PushStack);
    RecordingViewBase::Take();
    HomeKey();
    const std::string views = RecordingViewBase::Take();
    // Searched for one by one, since the record also holds the other calls made while the screens
    // close and the home opens.
    for (const char* destroyed : {"11.Destroy", "16.Destroy"})
        EXPECT_NE(views.find(destroyed), std::string::npos) << destroyed << " in " << views;
    // A view that was merely hidden would still be held.
    EXPECT_FALSE(UIManager::Instance().State().HeldView(11));
}

TEST_F(GuideModuleTest, AStartAfterAnInterruptedTourRunsItFromItsFirstStep) {
    GuideModule::Instance().StartGuide();
    TestCommand::Complete("a");
    TestCommand::Complete("b");
    EXPECT_EQ(VadevFramework::DataRecord::Instance().GetInt("guidekey_1", 0), 12) << "the key step was saved";
    // The app stops here; the next start takes the entry's road again.
    Manager().ReStartGuideTrack();
    // Stands in for the end of the process: the running commands and the module's state go, while
    // the saved record with its key step 12 stays.
    Manager().FinishAll();
    GuideModule::Instance().Reset();
    TakeJournal();
    VadevFramework::AppConfig::Instance().SetIsGuideActive(true);
    // FinishGuide was not saved, because the tour was cut off and not ended, so the entry finds it
    // due again. Going on from key step 12 would leave out "a"; its return shows that the saved
    // step was cleared.
    ASSERT_TRUE(Nimbo::LauncherEntry::StartGuideIfDue());
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a"}));
}

TEST_F(GuideModuleTest, CommandThreeRunsTheTourAgainAndBackLeavesItForThePreviousGroup) {
    Platform::SaveSystem::Instance().Save(GuideModule::kFinishGuideKey, 1);
    Nimbo::ShowHomeViewLogic::RegisterHomeBtn();
    // Views 24 and 2 form the group the tour is run from, with 2 on top. It is the one that has to
    // come back in the end.
    UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    UIManager::Instance().Enter(2, VadevFramework::EnterOptions::PushStack);
    Nimbo::BackLogic::Instance().Push(OtherBack(this));
    // A panel command of an earlier run still waits in its step.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", "OpenPanelCommand:-1;TestCommand:a"}});
    Manager().StartGuideTrack();
    TakeJournal();
    RecordingViewBase::Take();
    // Registered after the earlier run was set up, so m_Panel holds just what the command itself
    // sends.
    m_Events.Register(VadevFramework::EngineEventID::OnFinishOpenPanelCommand,
                      VadevFramework::OnEvent::Bind<&GuideModuleTest::OnPanel>(this));

    VadevFramework::Container::Resolve<Nimbo::ICommand>(static_cast<int>(Nimbo::CommandID::RestartGuide))->Execute();
    EXPECT_EQ(TakeRay().front(), "OnShowRay(False)");
    EXPECT_EQ(m_Panel, std::vector<std::string>{"False"});
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a"}))
        << "the waiting step dropped without completing, and the tour from its first step";
    EXPECT_FALSE(Finished(1));
    EXPECT_EQ(RecordingViewBase::Take(), "24.Hide 24.UnFocus 2.Hide 2.UnFocus") << "every view quit";
    // The marker handler and one pushed by the run. The tour started by StartGuide() pushes none,
    // as the home key test shows.
    ASSERT_EQ(Nimbo::BackLogic::Instance().Handlers().size(), 2u);

    // Called directly with an empty argument list. The handler on top takes the press, so
    // OtherScreensBack() is not reached and remains as the one handler left.
    Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
    EXPECT_EQ(m_OtherBack, 0);
    EXPECT_EQ(Nimbo::BackLogic::Instance().Handlers(), std::vector<Nimbo::BackLogic::Action>{OtherBack(this)});
    EXPECT_EQ(TakeJournal(), (Journal{"Finish a false"})) << "the tour ended";
    // The tables now hold guide 1 alone, so that is the last guide here.
    EXPECT_TRUE(GuideModule::Instance().IsLastGuideFinish());
    EXPECT_EQ(FinishGuideSaved(), 1) << "left as it was";
    const std::vector<std::string> ray = TakeRay();
    // Compares the last two ray events, which undo those of the start: the ray is shown again and
    // the pointer is no longer fixed. The vector must hold at least two entries for end() - 2 to
    // be valid.
    EXPECT_EQ(std::vector<std::string>(ray.end() - 2, ray.end()),
              (std::vector<std::string>{"OnShowRay(True)", "OnPointerFixedCenter(False)"}));
    EXPECT_EQ(RecordingViewBase::Take(), "2.Show 2.Focus") << "back to the group the tour was run from";
    HomeKey();
    EXPECT_TRUE(TakeJournal().empty()) << "released: the command's home listener is gone";
}

// Differs from the back button in where it ends: the home views 24 and 0 are created and shown,
// not the group the tour was run from. The handler that the run pushed is popped in both cases.
TEST_F(GuideModuleTest, TheHomeKeyLeavesATourRunAgainForTheHome) {
    Nimbo::ShowHomeViewLogic::RegisterHomeBtn();
    VadevFramework::Container::Resolve<Nimbo::ICommand>(static_cast<int>(Nimbo::CommandID::RestartGuide))->Execute();
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a"}));
    RecordingViewBase::Take();
    HomeKey();
    EXPECT_EQ(TakeJournal(), (Journal{"Finish a false"}));
    EXPECT_TRUE(Nimbo::BackLogic::Instance().Handlers().empty());
    EXPECT_EQ(RecordingViewBase::Take(), "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus");
    EXPECT_EQ(FinishGuideSaved(), -1) << "a tour run again leaves FinishGuide alone";
}

}  // namespace
}  // namespace NimboTest
