#include "HostRunTest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/PlayerPrefs.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/touch/GestureSource.h"
#include "settings/demo/DemoModeManager.h"
#include "settings/demo/DemoModeMessage.h"
#include "settings/guide/GuideManager.h"
#include "settings/guide/GuideModule.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/sdk/SDKConfig.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboHost {

void HostRunTest::SetUp() {
    EngineTest::SetUp();
    m_Before = Current();
    // A folder of the test's own under the program's data folder (which goes
    // when the program ends): no run finds what an earlier test saved.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    m_Start = m_Before;
    m_Start.persistentDataPath = m_Before.persistentDataPath + "/" + test->test_suite_name() + "." + test->name();
    std::filesystem::create_directories(m_Start.persistentDataPath);
    Reset();
}

void HostRunTest::TearDown() {
    Reset();
    Restore(m_Before);
    EngineTest::TearDown();
}

void HostRunTest::Reset() {
    Restore(m_Start);
    Nimbo::AndroidUtils::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::GuideModule::Instance().Reset();
    VadevFramework::GuideManager::Instance().FinishAll();
    Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
    VadevFramework::UIManager::Instance().ResetDic();
    VadevFramework::UIManager::Instance().ResetStack();
    VadevFramework::SDKAdapter::SDKConfig::Reset();
    VadevFramework::TableModule::Reset();
    Platform::MainThreadDispatcher::Clear();
    // What the run and the ends above left in the scene (an audio manager the
    // guide's end made among it) goes, and so do the bundles opened: the next
    // run opens its own from its package.
    ResetEngine();
    VadevFramework::ResManager::Instance().UnloadAll(true);
    Engine::PlayerPrefs::DeleteAll();
    VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    Nimbo::DemoModeManager::Instance().ReadSwitch();
    Nimbo::DemoModeMessage::Forget();
    Platform::GestureSource::Reset();
}

HostRunTest::Environment HostRunTest::Current() {
    return {Engine::Application::platform(), Engine::Application::dataPath(), Engine::Application::persistentDataPath(),
            Engine::Application::streamingAssetsPath()};
}

void HostRunTest::Restore(const Environment& environment) {
    Engine::Application::SetPlatform(environment.platform);
    Engine::Application::SetDataPath(environment.dataPath);
    Engine::Application::SetPersistentDataPath(environment.persistentDataPath);
    Engine::Application::SetStreamingAssetsPath(environment.streamingAssetsPath);
}

}  // namespace NimboHost
