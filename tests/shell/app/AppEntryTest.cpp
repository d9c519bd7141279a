#include "shell/app/AppEntry.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "framework/core/Container.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/android/AndroidUtils.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {
namespace {

using Record = Platform::UsageAnalyticsSdkRecorder::Record;

class AppEntryTest : public NimboTest::AndroidShellTest {};

TEST_F(AppEntryTest, InitializeStartsAnalyticsTheDispatcherAndTheMessageHandler) {
    EXPECT_EQ(VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().Adapters().size(), 1u);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Platform::MainThreadDispatcher>().size(), 1u);
    auto handlers = Engine::Object::FindObjectsOfType<AndroidMessageHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_TRUE(handlers.front()->gameObject()->survivesSceneLoad());
    EXPECT_TRUE(m_Side.HasListener());
}

TEST_F(AppEntryTest, InitializeRegistersTheOneSceneRequestModel) {
    auto model = VadevFramework::Container::Resolve<IOpenSceneModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(VadevFramework::Container::Resolve<IOpenSceneModel>(), model);
}

TEST_F(AppEntryTest, TheHomeKeyIsAnsweredFromTheMainThread) {
    NimboTest::AndroidEventRecorder recorder;
    m_Analytics->Clear();
    TakeSentTexts();
    Deliver(R"({"type":"HOME"})");
    EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{R"({"type":"HOME_RECEIVE"})"});
    EXPECT_EQ(recorder.events, std::vector<std::string>{"HomeBtnDown"});
    EXPECT_EQ(m_Analytics->Records(), (std::vector<Record>{{"event", {"Touch_Pad", "HOME"}, {}}}));
}

TEST_F(AppEntryTest, TheAndroidSidesOwnAnswersArriveAsMessages) {
    NimboTest::AndroidEventRecorder recorder;
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.grantsPermissionRequests = false; });
    AndroidUtils::ControlAudioInstruct(false);
    AndroidUtils::RequestPermission("CAMERA");
    m_Side.WaitIdle();
    RunFrames(1);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"ControlAudio(False,True)", "RequestPermissionResult(CAMERA,False)"}));
}

}  // namespace
}  // namespace Nimbo
