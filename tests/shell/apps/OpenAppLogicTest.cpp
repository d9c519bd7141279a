#include "shell/apps/OpenAppLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/JustAppLogic.h"
#include "shell/apps/RunningAppsFake.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using VadevFramework::RecordingViewBase;

using RunningApps = NimboTest::RunningAppsFake;

std::shared_ptr<AppModel> InstalledApp(const std::string& package, int family) {
    auto model = std::make_shared<AppModel>();
    model->packageName = package;
    model->appFamily = family;
    return model;
}

class OpenAppLogicTest : public NimboTest::AndroidShellTest {
protected:
    void SetUp() override {
        AndroidShellTest::SetUp();
        RecordingViewBase::Reset();
        VadevFramework::RegisterRecordingViews<6>();
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
        m_Windows = std::make_shared<RunningApps>();
        VadevFramework::Container::RegistSingleton<IRunningAppListModel>(m_Windows);
        OpenAppLogic::CloseAll();  // forgets the model of an earlier test
        InstallAppController::Instance().SetAppModelList(
            AppList{InstalledApp("xr.one", 1), InstalledApp("p.a", 0), InstalledApp("p.b", 0), InstalledApp("p.c", 0),
                    InstalledApp("p.d", 5), InstalledApp("twice", 0), InstalledApp("twice", 1)});
        m_Events.Register(VadevFramework::ViewEventID::OnOpenApp,
                          VadevFramework::OnEvent::Bind<&OpenAppLogicTest::Note>(this));
        m_Events.Register(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE,
                          VadevFramework::OnEvent::Bind<&OpenAppLogicTest::Note>(this));
        m_Events.Register(VadevFramework::AndroidEventID::CloseApp,
                          VadevFramework::OnEvent::Bind<&OpenAppLogicTest::OnClose>(this));
        RecordingViewBase::Take();
        ForgetSavedApps();
    }
    void TearDown() override {
        ForgetSavedApps();
        m_Events.UnRegisterAll();
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
        RecordingViewBase::Reset();
        AndroidShellTest::TearDown();
    }
    // The recent apps and the store record the tests save live in this
    // program's save files, which outlive a test.
    static void ForgetSavedApps() {
        Platform::SaveSystem& save = Platform::SaveSystem::Instance();
        save.DeleteKey(JustAppLogic::m_AppModelKey_1);
        save.DeleteKey(JustAppLogic::m_AppModelKey_2);
        save.DeleteKey("com.paid", StoreAppKeyInfo::kSaveFile);
    }
    void Note(int key, const Engine::ObjectArray& param) {
        std::string text = key == static_cast<int>(VadevFramework::ViewEventID::OnOpenApp) ? "OnOpenApp" : "Pause";
        text += "(" + std::to_string(param.size()) + ":" + param.at(0).ToString() + ")";
        RecordingViewBase::Note(text);
    }
    void OnClose(int, const Engine::ObjectArray& param) {
        const std::string pkgName = param.at(0).ToString();
        RecordingViewBase::Note("CloseApp(" + pkgName + ")");
        if (!m_CloseOnEvent) return;
        for (const auto& app : m_Windows->RunningAppList())
            if (app->PkgName() == pkgName) {
                m_Windows->RemoveModel(app);
                break;
            }
    }
    static void Open(const std::string& pkgName) {
        OpenAppLogic::OpenApp(pkgName, nullptr, glm::vec3(1, 2, 3), glm::vec2(4, 5), 0.5f, 2.0f);
    }

    std::shared_ptr<RunningApps> m_Windows;
    bool m_CloseOnEvent = false;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(OpenAppLogicTest, AnXRAppGoesToTheAndroidSideAfterThePauseEvent) {
    Open("xr.one");
    Open("twice");
    EXPECT_EQ(RecordingViewBase::Take(), "Pause(1:True) Pause(1:True)") << "no launch view";
    const auto opened = m_Side.Device().openedApps;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (std::pair<std::string, Platform::JavaString>{"xr.one", std::nullopt}));
    EXPECT_EQ(opened[1].first, "twice") << "a package listed once as XR is an XR app";
    EXPECT_FALSE(OpenAppLogic::CheckFamily("xr.one"));
    EXPECT_TRUE(OpenAppLogic::CheckFamily("p.d"));
    EXPECT_TRUE(OpenAppLogic::CheckFamily("not.listed"));
}

TEST_F(OpenAppLogicTest, TwoDAppsOpenAsAtMostThreeWindowsOneEach) {
    struct Step {
        const char* open;
        bool runs;  // the launch animation ends and asks to run it
        const char* journal;
        int windows;
    };
    const Step steps[] = {
        {"p.a", true, "6.Create 6.Show 6.Focus OnOpenApp(6:p.a)", 1},
        {"p.a", false, "", 1},
        {"not.listed", false, "", 1},
        {"p.b", true, "6.Focus OnOpenApp(6:p.b)", 2},
        {"p.c", true, "6.Focus OnOpenApp(6:p.c)", 3},
        {"p.d", false, "", 3},
    };
    for (const Step& step : steps) {
        Open(step.open);
        if (step.runs) OpenAppLogic::RunApp(step.open);
        EXPECT_EQ(RecordingViewBase::Take(), step.journal) << step.open;
        EXPECT_EQ(m_Windows->Count(), step.windows) << step.open;
    }
    OpenAppLogic::RunApp("p.d");
    EXPECT_EQ(m_Windows->Count(), 3) << "RunApp checks the limit again";
    EXPECT_TRUE(m_Side.Device().openedApps.empty());
}

TEST_F(OpenAppLogicTest, TheLaunchEventCarriesThePlacement) {
    struct Listener {
        Engine::ObjectArray param;
        void OnEvent(int, const Engine::ObjectArray& p) { param = p; }
    } listener;
    VadevFramework::EventRegisterHelper helper(VadevFramework::EventSystemManager::Instance());
    helper.Register(VadevFramework::ViewEventID::OnOpenApp,
                    VadevFramework::OnEvent::Bind<&Listener::OnEvent>(&listener));
    auto icon = std::make_shared<Engine::Sprite>();
    OpenAppLogic::OpenApp("p.a", icon, glm::vec3(1, 2, 3), glm::vec2(4, 5), 0.5f, 2.0f);
    ASSERT_EQ(listener.param.size(), 6u);
    EXPECT_EQ(listener.param[0].ToString(), "p.a");
    EXPECT_EQ(listener.param[1].AsObject<Engine::Sprite>(), icon);
    EXPECT_EQ(*listener.param[2].AsObject<glm::vec3>(), glm::vec3(1, 2, 3));
    EXPECT_EQ(*listener.param[3].AsObject<glm::vec2>(), glm::vec2(4, 5));
    EXPECT_EQ(listener.param[4], Engine::Value(0.5f));
    EXPECT_EQ(listener.param[5], Engine::Value(2.0f));
}

TEST_F(OpenAppLogicTest, CloseAllReachesEveryWindowEvenWhenTheyCloseAtOnce) {
    for (bool closeOnEvent : {false, true}) {
        m_CloseOnEvent = closeOnEvent;
        OpenAppLogic::CloseAll();
        VadevFramework::Container::RegistSingleton<IRunningAppListModel>(m_Windows);
        for (const char* pkgName : {"p.a", "p.b", "p.c"}) OpenAppLogic::RunApp(pkgName);
        RecordingViewBase::Take();
        OpenAppLogic::CloseAll();
        EXPECT_EQ(RecordingViewBase::Take(), "CloseApp(p.a) CloseApp(p.b) CloseApp(p.c)") << closeOnEvent;
        while (m_Windows->Count() > 0) m_Windows->RemoveModel(m_Windows->RunningAppList().front());
    }
    auto fresh = std::make_shared<RunningApps>();
    VadevFramework::Container::RegistSingleton<IRunningAppListModel>(fresh);
    EXPECT_EQ(OpenAppLogic::AppListModel(), fresh) << "the model is resolved again after CloseAll";
}

TEST_F(OpenAppLogicTest, RecentAppsAndStoreRecordsPersistInTheSaveFiles) {
    EXPECT_EQ(JustAppLogic::AppModelValue_1(), AppModel{}) << "nothing saved: an empty record";
    AppModel notes = *InstalledApp("com.example.notes", 0);
    notes.appName = "Notes";
    notes.versionCode = 18;
    JustAppLogic::SetAppModelValue_1(notes);
    JustAppLogic::SetAppModelValue_2(std::nullopt);
    EXPECT_EQ(JustAppLogic::AppModelValue_1(), notes);
    EXPECT_EQ(JustAppLogic::AppModelValue_2(), std::nullopt) << "a saved null reads as nothing";
    Platform::SaveSystem::Instance().Save(JustAppLogic::m_AppModelKey_2, 5);
    EXPECT_EQ(JustAppLogic::AppModelValue_2(), AppModel{}) << "not a record: an empty one";
    EXPECT_TRUE(Platform::SaveSystem::Instance().KeyExists(JustAppLogic::m_AppModelKey_1));

    EXPECT_EQ(StoreAppKeyInfo::Load("com.paid"), std::nullopt);
    StoreAppKeyInfo paid{1700, "app-9", "us", "com.paid", 2.5};
    Platform::SaveSystem::Instance().Save("com.paid", paid, StoreAppKeyInfo::kSaveFile);
    ASSERT_TRUE(StoreAppKeyInfo::Load("com.paid"));
    EXPECT_EQ(StoreAppKeyInfo::Load("com.paid")->BusinessId(), "app-9us");
    paid.storeAppPrice = 0;
    EXPECT_EQ(paid.BusinessId(), std::nullopt) << "a free app has no business id";
}

}  // namespace
}  // namespace Nimbo
