/*
 * Brings the process-wide state of the shell to a known start for a test and turns its traffic
 * into texts that can be compared. SetUp clears the gateways and preferences, installs a config
 * and an analytics recorder, starts the simulated side and then initializes the app; TearDown
 * stops the side before it clears the same state again. Incoming messages pass through the main
 * thread's queue, so they take effect in a frame, while outgoing ones are read by position from
 * the side's full list.
 */
#include "shell/android/AndroidShellFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/touch/GestureSource.h"
#include "shell/android/AndroidUtils.h"
#include "shell/android/ShockLogic.h"
#include "shell/app/AppEntry.h"
#include "shell/apps/InstallAppController.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/sdk/SDKConfig.h"
#include "shell/tmx/CallBridge.h"
#include "ui/services/ShellCallsHolder.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/settings/RaySettingMgr.h"
#include "ui/threedof/ThreeDofHelper.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {

using VadevFramework::AndroidEventID;

AndroidEventRecorder::AndroidEventRecorder() : m_Helper(VadevFramework::EventSystemManager::Instance()) {
    // Registers one handler for the whole run of ids, so the enum values between these two ends
    // must be contiguous; an event declared outside them is not recorded.
    for (int id = static_cast<int>(AndroidEventID::HomeBtnDown);
         id <= static_cast<int>(AndroidEventID::RequestPermissionResult); ++id)
        m_Helper.Register(id, VadevFramework::OnEvent::Bind<&AndroidEventRecorder::OnEvent>(this));
}

// The handlers are bound to this object, so they must leave the bus before it is gone.
AndroidEventRecorder::~AndroidEventRecorder() { m_Helper.UnRegisterAll(); }

void AndroidEventRecorder::OnEvent(int key, const Engine::ObjectArray& param) {
    std::string text = Engine::EnumToString(static_cast<AndroidEventID>(key));
    if (!param.empty()) {
        text += "(";
        // The comma goes before every parameter but the first, so False and True after
        // ControlAudio give "ControlAudio(False,True)".
        for (size_t i = 0; i < param.size(); ++i) text += (i ? "," : "") + param[i].ToString();
        text += ")";
    }
    events.push_back(text);
}

void ResetAndroidGateways() {
    Nimbo::AndroidUtils::Reset();
    Quorvel::TMX::CallBridge::Reset();
    Nimbo::ShockLogic::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    VadevFramework::SDKAdapter::SDKConfig::Reset();
    Platform::MainThreadDispatcher::Clear();
    Platform::UsageAnalyticsSdk::Install(nullptr);
    VadevFramework::ShellCallsHolder::Install(nullptr);
    VadevFramework::ThreeDofHelper::Forget();
    VadevFramework::HVScreenManager::Instance().Forget();
    VadevFramework::RaySettingMgr::Instance().Forget();
    Platform::GestureSource::Reset();
    // What a start-up left behind: the handlers waiting for its table read
    // and the entry's home key listener.
    VadevFramework::TableModule::Reset();
    Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
}

void AndroidShellTest::SetUp() {
    EngineTest::SetUp();
    ResetAndroidGateways();
    Engine::PlayerPrefs::DeleteAll();
    // The manager is a singleton that outlives a test, so it has to read again once the
    // preferences are emptied.
    VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    auto config = std::make_shared<VadevFramework::SDKAdapter::SDKConfig>();
    config->dataAnalysis.usageAnalyticsConfig.androidAppKey = "  nimbo-test-key ";
    Engine::Resources::Add("SDKConfig", config);
    m_Analytics = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    Platform::UsageAnalyticsSdk::Install(m_Analytics);
    // The side has to run before Initialize, which hands it the message listener; against a
    // stopped side that step fails.
    m_Side.Start();
    Nimbo::AppEntry::Initialize();
}

void AndroidShellTest::TearDown() {
    m_Side.Stop();
    ResetAndroidGateways();
    Engine::PlayerPrefs::DeleteAll();
    VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    EngineTest::TearDown();
}

void AndroidShellTest::Deliver(const std::string& json) {
    m_Side.SendMessage(json);
    // Without this wait the frame could run before the message is queued, and the test would see
    // no effect.
    m_Side.WaitIdle();
    RunFrames(1);
}

std::vector<std::string> AndroidShellTest::TakeSentTexts() {
    std::vector<std::string> all = m_Side.SentTexts();
    // The minimum keeps the start inside the list if it has become shorter: with 5 seen and 2
    // present the copy starts at 2 and is empty, and counting goes on from 2.
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(m_SentSeen, all.size())),
                                   all.end());
    m_SentSeen = all.size();
    return fresh;
}

}  // namespace NimboTest
