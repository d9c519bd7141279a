#include "home/windows/TempIconPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/RectTransform.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "home/HomeTest.h"
#include "home/windows/TempIconView.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/apps/RunningAppsFake.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UISetting.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using Nimbo::OpenAppLogic;
using VadevFramework::EventSystemManager;
using VadevFramework::UIManager;
using VadevFramework::ViewEventID;

constexpr int kTempIcon = 6;
constexpr const char* kNotes = "com.example.notes";

class TempIconPresenterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
        VadevFramework::Container::RegistSingleton<Nimbo::IRunningAppListModel>(m_Windows);
        OpenAppLogic::CloseAll();  // forgets the list of an earlier test
        SetInstalled({App(kNotes, 0), App("com.example.music", 0)});
        m_Events.Register(ViewEventID::OnCreateWindow,
                          VadevFramework::OnEvent::Bind<&TempIconPresenterTest::OnCreateWindow>(this));
    }
    void TearDown() override {
        Nimbo::BackLogic::Instance().Release();
        Nimbo::BackLogic::Instance().Clear();
        HomeTest::TearDown();
    }

    Nimbo::TempIconView* Icon() {
        return dynamic_cast<Nimbo::TempIconView*>(UIManager::Instance().State().HeldView(kTempIcon).get());
    }
    Nimbo::TempIconPresenter& Presenter() { return dynamic_cast<Nimbo::TempIconPresenter&>(*Icon()->Presenter()); }
    bool FrameShown() { return VadevFramework::CanvasGroupExtends::IsActive(Icon()->AppRoot()); }
    // How many times the icon's back handler is on the stack.
    long BackHandlers() {
        return std::ranges::count(
            Nimbo::BackLogic::Instance().Handlers(),
            Nimbo::BackLogic::Action::Bind<&Nimbo::TempIconPresenter::OnBackBtnDown>(&Presenter()));
    }
    // The open-app rule for the notes app from a tile at `tile`.
    static void OpenNotes(glm::vec3 tile) {
        OpenAppLogic::OpenApp(kNotes, nullptr, tile, glm::vec2(120, 80), 0.25f, 1.5f);
    }
    void OnCreateWindow(int, const Engine::ObjectArray& param) {
        auto at = param.size() == 1 ? param[0].AsObject<glm::vec3>() : nullptr;
        created.push_back(at ? *at : glm::vec3(-9999));
        shownAtCreate.push_back(Shown(kTempIcon));
    }

    std::shared_ptr<RunningAppsFake> m_Windows = std::make_shared<RunningAppsFake>();
    std::vector<glm::vec3> created;   // OnCreateWindow positions
    std::vector<bool> shownAtCreate;  // whether view 6 was still shown then
};

// The open-app rule enters view 6 and sends OnOpenApp in the same call:
// the view is made in that call even where views load over frames by
// default, so the event is heard and the icon sits over the tile at once.
TEST_F(TempIconPresenterTest, TheFirstOpenIsHeardEvenWhereViewsLoadOverFrames) {
    const auto previous = VadevFramework::UISetting::DefaultAssetLoadParam();
    VadevFramework::UISetting::SetDefaultAssetLoadParam(
        VadevFramework::ResLoadParam(true, VadevFramework::AssetLocation::StreamingAssets));
    OpenNotes(glm::vec3(-300, -200, 0));
    VadevFramework::UISetting::SetDefaultAssetLoadParam(previous);
    ASSERT_NE(Icon(), nullptr);
    EXPECT_EQ(Presenter().PkgName(), kNotes);
    EXPECT_EQ(Icon()->RunningTweens(), 3u);
    EXPECT_TRUE(FrameShown());
    // The flight ends and the windows screen, entered then, loads over
    // frames: its load finishes before the test's world goes.
    RunFrames(20);
    EXPECT_TRUE(Shown(4));
}

TEST_F(TempIconPresenterTest, TheParametersPlaceTheIconAndTheShortFormsDefaultOrAreIgnored) {
    struct Case {
        int count;
        bool heard;
        float radius;
        float ratio;
    };
    auto icon = std::make_shared<Engine::Sprite>();
    for (const Case& c : {Case{6, true, 0.25f, 1.5f}, Case{5, true, 0, 1}, Case{4, true, 0, 1}, Case{3, false, 0, 0}}) {
        UIManager::Instance().Enter(kTempIcon);
        RunFrames(1);
        ASSERT_TRUE(Shown(kTempIcon));
        Engine::ObjectArray param{std::string(kNotes),
                                  Engine::Value::FromObject(icon),
                                  Engine::Value::FromObject(std::make_shared<glm::vec3>(10, 20, 30)),
                                  Engine::Value::FromObject(std::make_shared<glm::vec2>(120, 80)),
                                  0.25f,
                                  1.5f};
        param.resize(c.count);
        EventSystemManager::Instance().Send(ViewEventID::OnOpenApp, param);
        EXPECT_EQ(FrameShown(), c.heard) << c.count;
        EXPECT_EQ(Icon()->RunningTweens(), c.heard ? 3u : 0u) << c.count;
        if (c.heard) {
            Engine::Transform* frame = Icon()->AppRoot()->transform();
            EXPECT_EQ(frame->position(), glm::vec3(10, 20, 30));
            EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(frame)->sizeDelta(), glm::vec2(120, 80));
            EXPECT_EQ(Icon()->AppIcon()->sprite(), icon);
            EXPECT_FLOAT_EQ(Icon()->Mat()->GetFloat("_RADIUSBUCE"), c.radius) << c.count;
            EXPECT_FLOAT_EQ(Icon()->Mat()->GetFloat("_WidthDevideHeight"), c.ratio) << c.count;
        }
        UIManager::Instance().Quit(kTempIcon);
        RunFrames(1);
        EXPECT_FALSE(FrameShown()) << "hiding hides the frame";
    }
    EXPECT_TRUE(m_Windows->started.empty()) << "no flight ended";
}

// At its end the icon has scaled to 1.5, faded out and moved a third of the
// way to the view's root; then the app runs, every view but the windows
// screen is quit (the icon's too) and the window is created at the end.
TEST_F(TempIconPresenterTest, TheFlightEndsAThirdOfTheWayInAndStartsTheApp) {
    struct Case {
        glm::vec3 tile;
    };
    for (const Case& c : {Case{glm::vec3(-300, -210, 5)}, Case{glm::vec3(0, 0, 0)}}) {
        created.clear();
        m_Windows->started.clear();
        OpenAppLogic::CloseAll();
        for (const auto& app : std::vector(m_Windows->RunningAppList())) m_Windows->RemoveModel(app);
        OpenNotes(c.tile);
        ASSERT_TRUE(Shown(kTempIcon));
        const glm::vec3 root = Icon()->Root()->position();
        const glm::vec3 tile = Icon()->AppRoot()->transform()->position();
        RunFrames(5);
        EXPECT_TRUE(m_Windows->started.empty()) << "still flying";
        RunFrames(10);
        const glm::vec3 end(tile.x + (root.x - tile.x) / 3, tile.y + (root.y - tile.y) / 3, tile.z);
        ASSERT_EQ(created.size(), 1u);
        EXPECT_NEAR(created[0].x, end.x, 1e-3f);
        EXPECT_NEAR(created[0].y, end.y, 1e-3f);
        EXPECT_NEAR(created[0].z, tile.z, 1e-3f);
        EXPECT_EQ(m_Windows->started, std::vector<std::string>{kNotes});
        EXPECT_FALSE(shownAtCreate[0]) << "the icon's view is quit before the window is created";
        EXPECT_EQ(Icon()->RunningTweens(), 0u);
        EXPECT_FALSE(FrameShown());
    }
}

TEST_F(TempIconPresenterTest, HidingOrTheBackKeyDuringTheFlightCancelsTheLaunch) {
    struct Case {
        const char* how;
        bool backKey;
    };
    for (const Case& c : {Case{"quit", false}, Case{"back key", true}}) {
        OpenNotes(glm::vec3(-300, -200, 0));
        RunFrames(3);
        ASSERT_TRUE(Shown(kTempIcon)) << c.how;
        if (c.backKey)
            EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::BackBtnDown);
        else
            UIManager::Instance().Quit(kTempIcon);
        RunFrames(30);
        EXPECT_FALSE(Shown(kTempIcon)) << c.how;
        EXPECT_TRUE(m_Windows->started.empty()) << c.how;
        EXPECT_TRUE(created.empty()) << c.how;
        EXPECT_EQ(Icon()->RunningTweens(), 0u) << c.how;
        EXPECT_EQ(BackHandlers(), 0) << c.how;
    }
}

TEST_F(TempIconPresenterTest, EveryShowStartsHiddenAndClosesTheMask) {
    UIManager::Instance().Enter(5);
    RunFrames(1);
    ASSERT_TRUE(Shown(5));
    UIManager::Instance().Enter(kTempIcon);
    RunFrames(1);
    EXPECT_FALSE(Shown(5));
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(Icon()->RunningTweens(), 0u);
    EXPECT_EQ(BackHandlers(), 1);
}

}  // namespace
}  // namespace NimboTest
