/*
 * Runs the phone's mirror window against a recorded Java side, from opening through refresh,
 * rotation and a failing bridge to closing. The tests enter the screen through the UI manager, let
 * frames run so the timer can refresh the texture, then check the journal of Java calls, the ray
 * events caught by the fixture and the state of view, model and presenter. Frame counts matter:
 * the opening calls are there after one frame, while the texture needs further ticks.
 */
#include "home/windows/App2DPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "home/HomeTest.h"
#include "home/windows/App2DModel.h"
#include "home/windows/App2DView.h"
#include "platform/java/JavaCallRecord.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::UIManager;

constexpr int kPhoneScreen = 35;

class App2DPresenterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        using VadevFramework::PointerRayEventID;
        // One handler takes both ray events, so the order between them is kept in a single list.
        for (auto id : {PointerRayEventID::OnShowRay, PointerRayEventID::OnPointerFixedCenter})
            m_Events.Register(id, VadevFramework::OnEvent::Bind<&App2DPresenterTest::OnRay>(this));
    }

    void Show() {
        UIManager::Instance().Enter(kPhoneScreen);
        RunFrames(1);
    }
    // The held view outlives Quit: the first test still reads its node and timer id after hiding.
    // The reference cast throws std::bad_cast when a view of another type is held.
    Nimbo::App2DView& View() {
        return dynamic_cast<Nimbo::App2DView&>(*UIManager::Instance().State().HeldView(kPhoneScreen));
    }
    Nimbo::App2DPresenter& Presenter() { return dynamic_cast<Nimbo::App2DPresenter&>(*View().Presenter()); }
    std::shared_ptr<Nimbo::App2DModel> Model() {
        return std::dynamic_pointer_cast<Nimbo::App2DModel>(VadevFramework::Container::Resolve<Nimbo::IApp2DModel>());
    }
    // The mirror window's calls since the last look, "method" or "method=result".
    std::vector<std::string> WindowCalls() {
        std::vector<std::string> calls;
        for (const Platform::JavaCallRecord& call : m_Side.Calls()) {
            if (call.className != Nimbo::App2DModel::kWindowClass) continue;
            std::string text = call.kind == Platform::JavaCallKind::New ? "new" : call.member;
            // A getWidth that returned 1080 becomes "getWidth=1080"; openWindow, whose result is
            // null, stays a bare name.
            if (!call.result.is_null()) text += "=" + call.result.dump();
            calls.push_back(text);
        }
        // Empties the whole journal, calls of other classes included, so the next look returns
        // only what happened in between.
        m_Side.ClearJournal();
        return calls;
    }
    // Sets what the device reports for the launcher, 1 for landscape and 0 for portrait; the test
    // sends the AppRotation message separately.
    static void Landscape(Platform::AndroidSide& side, bool landscape) {
        side.ChangeDevice(
            [&](Platform::AndroidDevice& device) { device.appOrientations["2DLauncher"] = landscape ? 1 : 0; });
    }
    static void Send(VadevFramework::AndroidEventID id, const Engine::ObjectArray& param) {
        EventSystemManager::Instance().Send(id, param);
    }
    void OnRay(int key, const Engine::ObjectArray& param) {
        // The handler is registered for two ids only, so whatever is not OnShowRay is
        // OnPointerFixedCenter.
        const bool show = key == static_cast<int>(VadevFramework::PointerRayEventID::OnShowRay);
        ray.push_back(std::string(show ? "ShowRay(" : "FixedCenter(") + param.at(0).ToString() + ")");
    }

    std::vector<std::string> ray;
};

// Showing opens the window once and hides the ray; the first refresh finds
// no picture yet (two updateTexture calls), a later one wraps the texture;
// hiding closes the window, stops the refresh and gives the ray back.
TEST_F(App2DPresenterTest, ShowingOpensTheMirrorRefreshesItAndHidingClosesIt) {
    // Drops calls made during set-up, so the exact list below starts with the show.
    m_Side.ClearJournal();
    Show();
    EXPECT_EQ(WindowCalls(), (std::vector<std::string>{"new", "openWindow", "getWidth=1080", "getHeight=2400"}));
    EXPECT_EQ(ray, (std::vector<std::string>{"ShowRay(False)", "FixedCenter(True)"}));
    EXPECT_TRUE(Model()->IsInit());
    EXPECT_NE(Presenter().TimerId(), -1);
    RunFrames(6);
    const std::vector<std::string> calls = WindowCalls();
    // Stops the test before calls[5] is read from a shorter list.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "updateTexture=0") << "no picture yet: no texture";
    // rfind from position 0 matches a prefix only, so the second result may be any value.
    EXPECT_EQ(calls[1].rfind("updateTexture=", 0), 0u) << "asked once more in the same tick";
    const std::string id = "updateTexture=" + std::to_string(Model()->TextureId());
    EXPECT_NE(Model()->TextureId(), 0);
    // The refresh that finds a picture asks for it, reads the size to build the texture, then
    // updates again, which gives the four calls from here to calls[5].
    EXPECT_EQ(calls[2], id);
    EXPECT_EQ(calls[3], "getWidth=1080");
    EXPECT_EQ(calls[4], "getHeight=2400");
    EXPECT_EQ(calls[5], id);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getWidth=1080"), 1) << "the texture is made once";
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(View().Node()->Raw()->texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->nativeTexture(), Model()->TextureId());
    EXPECT_EQ(texture->format(), Engine::TextureFormat::RGB565);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Bilinear);
    EXPECT_EQ(texture->width(), 1080);
    EXPECT_EQ(texture->height(), 2400);
    // A second show leaves the open window alone.
    WindowCalls();
    // The journal was emptied just above, so a "new" or "openWindow" found now could only come
    // from this second show.
    Show();
    for (const std::string& call : WindowCalls()) EXPECT_EQ(call.rfind("updateTexture", 0), 0u) << call;
    ray.clear();
    UIManager::Instance().Quit(kPhoneScreen);
    RunFrames(1);
    EXPECT_EQ(WindowCalls(), std::vector<std::string>{"closeWindow"});
    EXPECT_EQ(ray, (std::vector<std::string>{"ShowRay(True)", "FixedCenter(False)"}));
    EXPECT_FALSE(Model()->IsInit());
    EXPECT_EQ(Model()->Texture(), nullptr);
    EXPECT_EQ(Presenter().TimerId(), -1);
    EXPECT_EQ(View().Node()->Raw()->texture(), nullptr);
    RunFrames(5);
    EXPECT_TRUE(WindowCalls().empty()) << "the refresh stopped";
    // Every show opens a fresh window.
    Show();
    EXPECT_EQ(WindowCalls().front(), "new");
}

TEST_F(App2DPresenterTest, TheWindowIsLaidOutForThePhonesOrientation) {
    Show();
    RunFrames(3);
    // The 1080 by 2400 phone picture is fitted to a height of 1080: 1080 * 1080 / 2400 = 486. On
    // its side it takes a width of 1920: 1920 * 1080 / 2400 = 864.
    EXPECT_EQ(View().Node()->Rect()->sizeDelta(), glm::vec2(486, 1080));
    // One AppRotation message, the state the device reports with it, and the node size expected
    // afterwards. The cases share one view, so an ignored message has to leave the size of the
    // case before it: other.app and the message with a third parameter both keep 1920 by 864
    // although the device already reports portrait.
    struct Case {
        Engine::ObjectArray param;
        bool landscape;
        glm::vec2 size;
    };
    for (const Case& c : {Case{{std::string("2DLauncher"), 1}, true, glm::vec2(1920, 864)},
                          Case{{std::string("other.app"), 0}, false, glm::vec2(1920, 864)},
                          Case{{std::string("2DLauncher"), 0, 1}, false, glm::vec2(1920, 864)},
                          Case{{std::string("2DLauncher"), 0}, false, glm::vec2(486, 1080)},
                          Case{{std::string("2DLauncher"), 3}, true, glm::vec2(1920, 864)}}) {
        Landscape(m_Side, c.landscape);
        Send(VadevFramework::AndroidEventID::AppRotation, c.param);
        // Read with no frame in between: the layout is finished by the time Send returns.
        EXPECT_EQ(View().Node()->Rect()->sizeDelta(), c.size) << c.param.at(0).ToString() << " " << c.param.size();
    }
    // The next refresh remakes the texture at the landscape size.
    RunFrames(2);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(View().Node()->Raw()->texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2400);
    EXPECT_EQ(texture->height(), 1080);
    EXPECT_EQ(Model()->CurrentDir(), Nimbo::AppOrientation::LandScapeLeft);
}

TEST_F(App2DPresenterTest, OnlyTheLaunchersCloseMessageClosesTheWindow) {
    // The home goes up first, so closing the mirror has a screen to return to.
    ShowHome();
    Show();
    ASSERT_TRUE(Shown(kPhoneScreen));
    // A foreign package name, or an extra parameter after the right one, makes the message one to
    // ignore.
    for (const Engine::ObjectArray& param :
         {Engine::ObjectArray{std::string("other.app")}, Engine::ObjectArray{std::string("2DLauncher"), 1}}) {
        Send(VadevFramework::AndroidEventID::CloseApp, param);
        RunFrames(1);
        EXPECT_TRUE(Shown(kPhoneScreen)) << param.at(0).ToString();
    }
    Send(VadevFramework::AndroidEventID::CloseApp, {std::string("2DLauncher")});
    RunFrames(1);
    EXPECT_FALSE(Shown(kPhoneScreen));
    EXPECT_TRUE(Shown(24)) << "the home is back";
    EXPECT_FALSE(Model()->IsInit());
}

// A Java call that fails inside the refresh is logged in its tick, and the
// refresh goes on once the window answers again.
TEST_F(App2DPresenterTest, AFailingRefreshIsLoggedAndTheRefreshGoesOn) {
    Show();
    RunFrames(3);
    m_Side.Stop();  // the Java classes are gone: every call throws
    {
        LogCapture log;
        RunFrames(4);
        // At least one, because the number of ticks that fall into four frames is left open.
        EXPECT_GE(log.Count("App2DPresenter: the refresh failed"), 1u);
    }
    // A failed tick must not cancel the timer, or nothing would refresh after Start.
    EXPECT_NE(Presenter().TimerId(), -1);
    m_Side.Start();
    m_Side.ClearJournal();
    RunFrames(4);
    EXPECT_FALSE(WindowCalls().empty()) << "refreshing again";
}

}  // namespace
}  // namespace NimboTest
