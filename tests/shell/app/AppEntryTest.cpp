/*
 * Checks the app's start-up at two depths. The first fixture examines an app that SetUp has
 * already initialized: its objects, its answer to the home key and the replies of the Android
 * side. The second runs Program::Main itself and compares the logged steps and the recorded
 * feature calls with the frames in which they happen. Its tests also cover the choice of cloud
 * endpoints by environment and what happens when the application quits.
 */
#include "shell/app/AppEntry.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/core/Container.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/save/SaveSystem.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/android/AndroidUtils.h"
#include "shell/app/AppEntry.h"
#include "shell/app/Program.h"
#include "shell/app/UIResSystem.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/StrDef.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/entry/StartUpRecorders.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/input/SuperInputModule.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"
#include "ui/views/UISetting.h"

namespace Nimbo {
namespace {

using Record = Platform::UsageAnalyticsSdkRecorder::Record;

// Adds nothing of its own, since the inherited SetUp has already run Initialize and the tests look
// at the result.
class AppEntryTest : public NimboTest::AndroidShellTest {};

TEST_F(AppEntryTest, InitializeStartsAnalyticsTheDispatcherAndTheMessageHandler) {
    EXPECT_EQ(VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().Adapters().size(), 1u);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Platform::MainThreadDispatcher>().size(), 1u);
    auto handlers = Engine::Object::FindObjectsOfType<AndroidMessageHandler>();
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_TRUE(handlers.front()->gameObject()->survivesSceneLoad());
    EXPECT_TRUE(m_Side.HasListener());
}

TEST_F(AppEntryTest, InitializeRegistersTheOneSceneRequestModel) {
    auto model = VadevFramework::Container::Resolve<IOpenSceneModel>();
    ASSERT_TRUE(model);
    // Resolving twice must give the same object, so that whoever stores a scene request and
    // whoever reads it share one model.
    EXPECT_EQ(VadevFramework::Container::Resolve<IOpenSceneModel>(), model);
}

TEST_F(AppEntryTest, TheHomeKeyIsAnsweredFromTheMainThread) {
    NimboTest::AndroidEventRecorder recorder;
    // Start-up may have left records and texts already. Both are emptied so that the comparisons
    // below can cover the complete lists.
    m_Analytics->Clear();
    TakeSentTexts();
    Deliver(R"({"type":"HOME"})");
    EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{R"({"type":"HOME_RECEIVE"})"});
    EXPECT_EQ(recorder.events, std::vector<std::string>{"HomeBtnDown"});
    EXPECT_EQ(m_Analytics->Records(), (std::vector<Record>{{"event", {"Touch_Pad", "HOME"}, {}}}));
}

TEST_F(AppEntryTest, TheAndroidSidesOwnAnswersArriveAsMessages) {
    NimboTest::AndroidEventRecorder recorder;
    // Makes the side refuse the request, so the expected answer for CAMERA ends in False.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.grantsPermissionRequests = false; });
    AndroidUtils::ControlAudioInstruct(false);
    AndroidUtils::RequestPermission("CAMERA");
    // No message is sent by the test itself. The side answers the two calls on its own, so the
    // test waits for it and then runs the frame that dispatches both answers.
    m_Side.WaitIdle();
    RunFrames(1);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"ControlAudio(False,True)", "RequestPermissionResult(CAMERA,False)"}));
}

}  // namespace
}  // namespace Nimbo

namespace Nimbo {
namespace {

using NimboTest::StartUpJournal;

// The whole start-up as the host runs it: Program::Main with the features'
// calls recorded, then frames.
class AppEntryStagesTest : public NimboTest::EngineTest {
protected:
    // Starts neither the side nor the app, unlike AndroidShellTest, because the tests must first
    // choose the environment or prepare endpoints, saved data and log capture.
    void SetUp() override {
        EngineTest::SetUp();
        NimboTest::ResetAndroidGateways();
        Engine::PlayerPrefs::DeleteAll();
        m_Analytics = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
        Platform::UsageAnalyticsSdk::Install(m_Analytics);
        NimboTest::RegisterStartUpRecorders();
    }
    void TearDown() override {
        m_Side.Stop();
        NimboTest::ResetAndroidGateways();
        Engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    void Start(const std::string& environment = "product") {
        // The environment has to be set before Main, since one step of Initialize picks the
        // network mode from it.
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.environment = environment; });
        m_Side.Start();
        Program::Main();
    }
    // Keeps the steps of one stage in logged order, without their prefix: "AppEntry.Initialize:
    // SDKMgr.Init" gives "SDKMgr.Init". The prefix must match from the start of the line, so
    // asking for Entry does not pick up LaterEntry.
    static std::vector<std::string> StepLines(const NimboTest::LogCapture& log, const std::string& stage) {
        std::vector<std::string> steps;
        const std::string prefix = "AppEntry." + stage + ": ";
        for (const std::string& line : log.Texts(Engine::LogType::Log))
            if (line.starts_with(prefix)) steps.push_back(line.substr(prefix.size()));
        return steps;
    }

    Platform::AndroidSide m_Side;
    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Analytics;
};

// Describes which of the two objects exist at the moment of the call. The recorded guide module
// calls it during its own start, which is how the order of the objects becomes visible in the
// journal.
std::string DispatcherAndHandler() {
    const bool dispatcher = !Engine::Object::FindObjectsOfType<Platform::MainThreadDispatcher>().empty();
    const bool handler = !Engine::Object::FindObjectsOfType<AndroidMessageHandler>().empty();
    return std::string(dispatcher ? "dispatcher" : "no dispatcher") + (handler ? ", handler" : ", no handler");
}

TEST_F(AppEntryStagesTest, InitializeRunsItsSixteenStepsInOrder) {
    // Has to be in place before Start, because the guide module starts within Main. The log
    // capture is created early for the same reason.
    StartUpJournal::GuideWitness() = &DispatcherAndHandler;
    NimboTest::LogCapture log;
    Start();
    EXPECT_EQ(
        StepLines(log, "Initialize"),
        (std::vector<std::string>{
            "SDKMgr.Init", "UIRegister.RegistAll", "CommandRegister.RegistAll", "TerminalRegister.RegistAll",
            "CrossPlatformRegister.RegistAll", "MainThreadDispatcher", "TableModule.Initialized",
            "GuideModule.Initialized", "AndroidMessageHandler.Initialized", "SuperInputModule.EnabledDrag = false",
            "KeycodeInputModule.Initialized", "InstallAppController.Initialized", "NetworkUtility.SetMode",
            "AppDownloadLogic.Initialized", "BackLogic.Initialize", "UISystem.Initialize"}));
    // The number after @ is the frame: 0 means that no frame has run yet. The text in brackets is
    // the witness's answer.
    EXPECT_EQ(StartUpJournal::Calls(), std::vector<std::string>{"GuideModule.Initialized(dispatcher, no handler)@0"})
        << "the guide module starts after the dispatcher and before the message handler";
    EXPECT_FALSE(VadevFramework::SuperInputModule::EnabledDrag());
    EXPECT_TRUE(m_Side.HasListener());
    EXPECT_TRUE(std::dynamic_pointer_cast<UIResSystem>(VadevFramework::UISetting::DefaultAssetBundleLoader()));
    EXPECT_TRUE(StepLines(log, "Entry").empty()) << "the entry waits for the first frame";
}

TEST_F(AppEntryStagesTest, TheEntryRunsBeforeTheFirstFrameAndTheLaterStepsAtTheEndsOfFramesOneToFour) {
    Start();
    // Main has returned but no frame has run, so the entry is not resolved yet and the recording
    // one can still take its place.
    VadevFramework::Container::Regist<IEntry, NimboTest::RecordingEntry>();
    NimboTest::LogCapture log;
    // The later steps need four frames. The two extra ones would reveal a step that runs again.
    RunFrames(6);
    EXPECT_EQ(StartUpJournal::Calls(),
              (std::vector<std::string>{"GuideModule.Initialized@0", "SettingLogic.RestoreEyeProtection@1",
                                        "SettingLogic.RestoreThreeDof@1", "IEntry.Entry@1",
                                        "OfflineVoiceModule.Initialized@2", "SettingLogic.RestoreSetting@3",
                                        "OnlineVoiceLogic.Initialized@4"}));
    // The audio manager's step appears in this log but not in the journal above. It belongs to the
    // end of frame one, which is why the recorded later steps begin at frame 2.
    EXPECT_EQ(StepLines(log, "LaterEntry"),
              (std::vector<std::string>{"AudioManager.Initialized", "OfflineVoiceModule.Initialized",
                                        "SettingLogic.RestoreSetting", "OnlineVoiceLogic.Initialized"}));
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
}

TEST_F(AppEntryStagesTest, TheEnvironmentChoosesTheCloudEndpointsExactly) {
    using VadevFramework::NetworkModule::NetworkMode;
    using VadevFramework::NetworkModule::StrDef;
    // The endpoints are global and ResetAndroidGateways does not touch them, so the test keeps the
    // installed ones and puts them back at the end.
    const VadevFramework::NetworkModule::CloudEndpoints installed =
        VadevFramework::NetworkModule::CloudEndpoints::Current();
    VadevFramework::NetworkModule::CloudEndpoints endpoints;
    // Three different addresses make the chosen mode recognizable from the address alone.
    endpoints.release.arService = "https://release.example/";
    endpoints.dev.arService = "https://dev.example/";
    endpoints.test.arService = "https://test.example/";
    VadevFramework::NetworkModule::CloudEndpoints::Install(endpoints);
    struct Case {
        const char* environment;
        NetworkMode mode;
    };
    // "TEST" leads to Release because the match respects case; a word that is not recognized is
    // treated like "product".
    for (const Case& c : {Case{"test", NetworkMode::Test}, Case{"TEST", NetworkMode::Release},
                          Case{"dev", NetworkMode::Dev}, Case{"product", NetworkMode::Release}}) {
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.environment = c.environment; });
        m_Side.Start();
        AppEntry::Initialize();
        // The address must be read before ChangeMode, which overwrites the mode Initialize has
        // chosen. Afterwards the same getter gives the address expected for the case.
        const std::string chosen = StrDef::AR_SERVICE();
        StrDef::ChangeMode(c.mode);
        EXPECT_EQ(chosen, StrDef::AR_SERVICE()) << c.environment;
        // Stopped so that the next round can change the environment and start the side again.
        m_Side.Stop();
    }
    VadevFramework::NetworkModule::CloudEndpoints::Install(installed);
}

TEST_F(AppEntryStagesTest, PendingDownloadsAreAskedOfTheEnvironmentsCloud) {
    using VadevFramework::NetworkModule::CloudEndpoints;
    NimboTest::TempFolder served;
    Platform::LocalCloud cloud(served.path().string());
    ASSERT_TRUE(cloud.Start());
    const CloudEndpoints installed = CloudEndpoints::Current();
    // Endpoints and the saved list must both be in place before Start, because Initialize begins
    // the download logic, which asks the cloud about what is pending.
    CloudEndpoints::Install(CloudEndpoints::Local(cloud.BaseUrl()));
    Platform::SaveSystem::Instance().Save(AppDownloadLogic::kSaveKey, std::vector<std::string>{"7"},
                                          AppDownloadLogic::kSaveFile);
    Start("dev");
    // The request leaves at some later moment, so frames run until the local server has seen one.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return !cloud.Requests().empty(); }));
    // The first part of the path names the environment, so a request made before the mode was set
    // would show a different one.
    EXPECT_TRUE(cloud.Requests().front().path.starts_with("/dev/ar/")) << cloud.Requests().front().path;
    // Ends the download logic and deletes the saved id, so that a later start-up does not take up
    // this download again.
    AppDownloadLogic::Reset();
    Platform::SaveSystem::Instance().DeleteKey(AppDownloadLogic::kSaveKey, AppDownloadLogic::kSaveFile);
    CloudEndpoints::Install(installed);
}

TEST_F(AppEntryStagesTest, TheQuitQuitsEveryViewOnceAndEndsTheListening) {
    Start();
    VadevFramework::UIManager::Instance().ResetDic();  // views an earlier test left open
    VadevFramework::UIManager::Instance().ResetStack();
    VadevFramework::RegisterRecordingViews<24>();
    VadevFramework::RecordingViewBase::Reset();
    VadevFramework::UIManager::Instance().Enter(24);
    // Throws away the calls made by entering the view, so that the next Take holds those of the
    // quit alone.
    VadevFramework::RecordingViewBase::Take();
    Engine::FrameLoop::SendApplicationQuit();
    EXPECT_EQ(VadevFramework::RecordingViewBase::Take(), "24.Hide 24.UnFocus");
    // The view is opened again on purpose: it could be hidden once more, so an empty record after
    // the second quit shows that the listening has ended and not that no view was left.
    VadevFramework::UIManager::Instance().Enter(24);
    VadevFramework::RecordingViewBase::Take();
    Engine::FrameLoop::SendApplicationQuit();
    EXPECT_EQ(VadevFramework::RecordingViewBase::Take(), "");
    // The manager outlives the test, and the view entered last is still open in it.
    VadevFramework::UIManager::Instance().ResetDic();
    VadevFramework::UIManager::Instance().ResetStack();
}

}  // namespace
}  // namespace Nimbo
