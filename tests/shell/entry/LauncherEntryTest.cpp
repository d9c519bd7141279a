/*
 * Runs LauncherEntry over a started shell and checks which of three roads a start takes: the tour,
 * the screen named by the start scene, or the home. The outcome is read from three records:
 * StartUpJournal for the guide's calls, RecordingViewBase for views and the setting command, and
 * m_Side for calls to the Android side. Tests set the tour flags or the scene first, then call
 * Entry, then compare the records. Loops that start more than once put views, listener and records
 * back between passes.
 */
#include "shell/entry/LauncherEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/files/AppConfig.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/entry/StartEntryFixture.h"
#include "shell/entry/StartUpRecorders.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/registry/ViewId.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using NimboTest::StartUpJournal;
using VadevFramework::RecordingViewBase;

class SettingSceneCommand : public ICommand {
public:
    // Notes into the same record as the views, so one Take shows both that the command ran and
    // that no view was opened beside it.
    void Execute() override { RecordingViewBase::Note("Setting.Execute"); }
    void Undo() override {}
};

// The phone's entry over a started shell and Android side, the guide module
// and the home's views recorded.
class LauncherEntryTest : public NimboTest::StartEntryTest {
protected:
    void SetUp() override {
        StartEntryTest::SetUp();
        VadevFramework::Container::Regist<ICommand, SettingSceneCommand>(static_cast<int>(CommandID::Setting));
    }
    // Has to come before Entry, which asks the device for its scene while it runs.
    void Answer(const std::string& scene) {
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.sceneJson = scene; });
    }
    // Counts since the journal was last cleared; each comparison adds 0 or 1.
    int SceneRequests() const {
        int count = 0;
        for (const auto& call : m_Side.Calls()) count += call.member == "getSceneJson";
        return count;
    }
    static void HomeKey() {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    }
    // The order is part of the expectation: view 24 is created, shown and focused before view 0 is
    // created.
    static constexpr const char* kHome = "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus";
};

TEST_F(LauncherEntryTest, AnUnfinishedTourStartsInsteadOfTheHome) {
    VadevFramework::AppConfig::Instance().SetIsGuideActive(true);
    LauncherEntry().Entry();
    // Clearing comes before starting, and @0 on both shows that they ran inside Entry, before a
    // frame had passed.
    EXPECT_EQ(StartUpJournal::Calls(),
              (std::vector<std::string>{"GuideModule.ClearGuide@0", "GuideModule.StartGuide@0"}));
    EXPECT_EQ(SceneRequests(), 0);
    HomeKey();
    EXPECT_EQ(RecordingViewBase::Take(), "") << "the shell's home key is not listened to";
}

TEST_F(LauncherEntryTest, AFinishedOrSwitchedOffTourTakesTheHomeRoad) {
    struct Case {
        bool active;
        bool finished;
    };
    // The tour needs to be active and unfinished. The first case fails on finished, the second on
    // active, so both lead to the home.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        VadevFramework::AppConfig::Instance().SetIsGuideActive(c.active);
        StartUpJournal::TourFinished() = c.finished;
        LauncherEntry().Entry();
        EXPECT_EQ(SceneRequests(), 1);
        EXPECT_EQ(RecordingViewBase::Take(), kHome) << "an empty start scene shows the home";
        EXPECT_TRUE(StartUpJournal::Calls().empty());
        // Away from the home (the home key at the home changes nothing).
        VadevFramework::UIManager::Instance().Quit(static_cast<int>(ViewId::DeskTopView));
        RecordingViewBase::Take();
        HomeKey();
        EXPECT_NE(RecordingViewBase::Take(), "") << "the home key is listened to";
        // Without these resets the second pass would begin with the home already entered and
        // listened to, and SceneRequests would count 2 instead of 1.
        ForgetTheHome();
        RecordingViewBase::Reset();
        m_Side.ClearJournal();
    }
}

TEST_F(LauncherEntryTest, AStartSceneOpensItsScreenInsteadOfTheHome) {
    Answer(R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"Setting","param":{"from":"phone"},"callback":{}}})");
    LauncherEntry().Entry();
    // An exact match, so a home shown in addition to the command would fail here.
    EXPECT_EQ(RecordingViewBase::Take(), "Setting.Execute");
    auto model = VadevFramework::Container::Resolve<IOpenSceneModel>();
    ASSERT_TRUE(model);
    // The param object is handed on as JSON text, not as parsed fields.
    EXPECT_EQ(model->ParamJson(), R"({"from":"phone"})");
}

// The home stands in for a start scene that dispatches nothing, so that
// the wearer never starts on an empty scene.
TEST_F(LauncherEntryTest, AStartSceneThatDispatchesNothingFallsBackToTheHome) {
    // Three depths of failure: text that does not parse, an unknown type, and a known type naming
    // an unknown scene.
    for (const char* scene :
         {"not json", R"({"type":"NO_SUCH_TYPE"})", R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"Nowhere"}})"}) {
        Answer(scene);
        // Made anew in each pass, so that a line logged for an earlier scene cannot satisfy this
        // one.
        NimboTest::LogCapture log;
        LauncherEntry().Entry();
        EXPECT_EQ(RecordingViewBase::Take(), kHome) << scene;
        EXPECT_TRUE(log.Contains("LauncherEntry.Entry: the start scene dispatched nothing; showing the home")) << scene;
        ForgetTheHome();
        RecordingViewBase::Reset();
    }
}

}  // namespace
}  // namespace Nimbo
