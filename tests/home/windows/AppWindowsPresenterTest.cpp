/*
 * Exercises the screen of floating app windows on top of the home. Packages started through the
 * running-app list become records, and an OnCreateWindow event then gives windows to the records
 * that have none, so the screen must be shown and the records made before that event. From there
 * the tests send Android messages, taps, touches and hovers, and read the outcome from the window
 * nodes, the list, the ray events and the recorded Java calls. Many clear the journal or the ray
 * list just before the step under test, so that the counts belong to that step alone.
 */
#include "home/windows/AppWindowsPresenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Material.h"
#include "engine/input/Input.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "home/windows/AppWindowsView.h"
#include "home/windows/RunningAppModel.h"
#include "home/windows/WindowNode.h"
#include "home/windows/WindowsTest.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/navigation/BackLogic.h"
#include "shell/toast/Toast.h"
#include "support/LogCapture.h"
#include "ui/input/SuperInputModule.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::AppOrientation;
using Nimbo::WindowNode;
using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::UIManager;

constexpr int kWindowsView = 4;

// A record whose refresh fails as a broken Java bridge would.
class FailingRecord : public Nimbo::RunningAppModel {
public:
    // Counts before it throws, so tries grows with each attempt although no refresh finishes or
    // calls back.
    void UpdateApp(const std::function<void()>&) override {
        ++tries;
        throw std::runtime_error("the bridge is down");
    }
    int tries = 0;
};

// Lists a single package, com.example.single, so a test chooses single mode by the package it
// opens. A request is answered inside the call with an empty list, and an empty callback is
// skipped.
class WhiteList : public Nimbo::IWhiteListModel {
public:
    void RequestWhiteAppList(const Callback& callback) override {
        if (callback) callback({});
    }
    bool Contains(const std::string& pkgName) override { return pkgName == "com.example.single"; }
};

class AppWindowsPresenterTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Nimbo::OpenAppLogic::CloseAll();  // the rule forgets an earlier test's list
        // Has to be in place before a window opens: opening com.example.single already hides the
        // ray.
        VadevFramework::Container::RegistSingleton<Nimbo::IWhiteListModel>(std::make_shared<WhiteList>());
        m_Events.Register(VadevFramework::PointerRayEventID::OnShowRay,
                          VadevFramework::OnEvent::Bind<&AppWindowsPresenterTest::OnShowRay>(this));
        // Touches are global input state, so they are cleared on both sides of a test.
        Engine::Input::SetTouches({});
    }
    // BackLogic is a singleton that only the back-key test initialises here, yet it is cleared and
    // released after each test, so a test that fails midway is cleaned up too. The fixture's own
    // state goes before the base's.
    void TearDown() override {
        Engine::Input::SetTouches({});
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Release();
        WindowsTest::TearDown();
    }
    void ShowWindows() {
        ShowHome();
        // Pushed on top of the home, so that closing the last window can pop this screen again.
        UIManager::Instance().Enter(kWindowsView, VadevFramework::EnterOptions::PushStack);
        RunFrames(5);
        ASSERT_TRUE(Shown(kWindowsView));
    }
    static std::shared_ptr<Nimbo::IRunningAppListModel> List() {
        return VadevFramework::Container::Resolve<Nimbo::IRunningAppListModel>();
    }
    // The landing position travels as one boxed vec3 parameter; a message without it opens
    // nothing.
    static void CreateWindows(glm::vec3 at = {0, 0, 0}) {
        EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnCreateWindow,
                                            {Engine::Value::FromObject(std::make_shared<glm::vec3>(at))});
    }
    // Apps started and their windows opened, flown to their places.
    void OpenWindows(const std::vector<std::string>& packages) {
        // The records all exist before the single event, which then opens a window for each that
        // has none.
        for (const std::string& package : packages) List()->RunNewApp(package);
        CreateWindows();
        RunFrames(30);
    }
    Nimbo::AppWindowsView& View() {
        return dynamic_cast<Nimbo::AppWindowsView&>(*UIManager::Instance().State().HeldView(kWindowsView));
    }
    Nimbo::AppWindowsPresenter& Presenter() { return dynamic_cast<Nimbo::AppWindowsPresenter&>(*View().Presenter()); }
    // Goes from package to record to node and gives nullptr when no record has that package, so a
    // test has to ask while the app is still in the list.
    WindowNode* Window(const std::string& package) {
        for (const auto& record : List()->RunningAppList())
            if (record->PkgName() == package) return Presenter().WindowOf(record.get());
        return nullptr;
    }
    // The touches stay in force for the hovers that follow, until the next call replaces them.
    static void Touches(std::vector<Engine::Touch> touches) {
        Engine::Input::SetTouches(touches);
        RunFrames(1);
    }
    // The ray on the window's centre, the hovered object `over` (the window itself by default).
    void HoverCentre(WindowNode* node, Engine::GameObject* over = nullptr) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre; a TouchEvent
        // reports it as 0.5,0.5.
        const auto corners = static_cast<Engine::RectTransform*>(node->transform())->GetWorldCorners();
        Engine::RaycastResult hit;
        hit.worldPosition = (corners[0] + corners[2]) / 2.0f;
        node->OnPointerHover(hit, over ? over : node->gameObject());
    }
    void OnShowRay(int, const Engine::ObjectArray& param) { rays.push_back(param.at(0).ToString()); }

    std::vector<std::string> rays;  // the OnShowRay parameters sent
};

TEST_F(AppWindowsPresenterTest, EveryRecordWithoutAWindowGetsOneOnceAndAnEventWithoutPositionIsIgnored) {
    ShowWindows();
    List()->RunNewApp("com.example.notes");
    List()->RunNewApp("com.example.maps");
    // Without a position no window opens, but both records stay in the list and get theirs from
    // the next event.
    EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnCreateWindow);
    EXPECT_EQ(CountCalls("openWindow"), 0);
    CreateWindows({1, 2, 3});
    EXPECT_EQ(WindowCalls(true)[1], "openWindow [\"com.example.notes\"]");
    EXPECT_EQ(CountCalls("openWindow"), 2);
    ASSERT_EQ(View().NodeList().size(), 2U);
    // Checked before a frame has run, while the second window still stands at its starting x of 1
    // and has not begun to fly.
    EXPECT_FLOAT_EQ(View().NodeList()[1]->transform()->position().x, 1) << "each starts where the icon landed";
    CreateWindows();
    EXPECT_EQ(CountCalls("openWindow"), 2) << "a second event opens no window twice";
    EXPECT_EQ(View().NodeList().size(), 2U);
}

TEST_F(AppWindowsPresenterTest, EachWindowsTimerRefreshesItAboutEveryFrameAndShowsTheTexture) {
    ShowWindows();
    OpenWindows({"com.example.notes"});
    const auto record = List()->RunningAppList()[0];
    ASSERT_NE(record->Texture(), nullptr);
    EXPECT_EQ(Window("com.example.notes")->Raw()->texture(), record->Texture());
    m_Side.ClearJournal();
    // Ten frames have to give at least five refreshes; the slack allows for frames in which the
    // timer does not fire.
    RunFrames(10);
    EXPECT_GE(CountCalls("updateTexture"), 5);
    EXPECT_NE(record->TimerID(), -1);
}

TEST_F(AppWindowsPresenterTest, HidingClosesEveryWindowCancelsTheTimersAndDropsRecordsThatNeverGotOne) {
    ShowWindows();
    OpenWindows({"com.example.notes", "com.example.maps", "com.example.single"});
    ASSERT_EQ(List()->Count(), 3);
    // This fourth record has no window, so hiding makes three closeWindow calls while the count
    // still has to fall from 4 to 0.
    List()->RunNewApp("com.example.late");  // its OnCreateWindow never comes
    m_Side.ClearJournal();
    UIManager::Instance().Quit(kWindowsView);
    RunFrames(5);
    EXPECT_EQ(CountCalls("closeWindow"), 3);
    EXPECT_EQ(List()->Count(), 0) << "no record is left to count toward the three";
    EXPECT_TRUE(View().NodeList().empty());
    // Cleared after the hide, so an updateTexture counted below could only come from a timer that
    // survived it.
    m_Side.ClearJournal();
    RunFrames(10);
    EXPECT_EQ(CountCalls("updateTexture"), 0) << "the timers are cancelled";
    Nimbo::OpenAppLogic::RunApp("com.example.late");
    EXPECT_TRUE(List()->IsAppRunning("com.example.late")) << "the app can be opened again";
}

TEST_F(AppWindowsPresenterTest, ARefreshThatThrowsIsLoggedAndEveryTimerGoesOn) {
    ShowWindows();
    // Started before the failing record is registered, so this app gets an ordinary record and
    // only com.example.broken resolves to the failing one. Swapping the two steps would leave no
    // healthy window to compare with.
    List()->RunNewApp("com.example.notes");
    auto failing = std::make_shared<FailingRecord>();
    VadevFramework::Container::RegistSingleton<Nimbo::IRunnigAppModel>(failing);
    List()->RunNewApp("com.example.broken");
    LogCapture log;
    CreateWindows();
    m_Side.ClearJournal();
    RunFrames(20);
    EXPECT_GE(failing->tries, 10) << "the failing window's timer goes on";
    EXPECT_GE(CountCalls("updateTexture"), 10) << "the other window is refreshed";
    // The text after Info is the exception's own what().
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:AppWindowsPresenter Func:UpdateApp Info:the bridge is down"));
}

TEST_F(AppWindowsPresenterTest, ClosingTheLastWindowShowsTheRayAndLeavesTheScreenClosingOneOfTwoDoesNot) {
    ShowWindows();
    OpenWindows({"com.example.notes", "com.example.maps"});
    // Drops the ray events from opening, so the list must stay empty after the first close and its
    // front is the answer to the last one.
    rays.clear();
    Presenter().OnCloseBtnClick(Window("com.example.notes"));
    RunFrames(5);
    EXPECT_TRUE(Shown(kWindowsView));
    EXPECT_EQ(List()->Count(), 1);
    EXPECT_TRUE(rays.empty());
    // This close goes through the button's tap event, the earlier one straight to the presenter's
    // handler, so both ways in are covered.
    Window("com.example.maps")->BtnClose()->m_TapEvent();
    RunFrames(30);
    EXPECT_EQ(List()->Count(), 0);
    EXPECT_FALSE(Shown(kWindowsView)) << "the screen pops itself";
    // Stops the test before front() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(rays.empty());
    EXPECT_EQ(rays.front(), "True");
    EXPECT_EQ(CountCalls("closeWindow"), 2);
}

TEST_F(AppWindowsPresenterTest, TheAndroidCloseClosesThatPackagesWindowOnly) {
    ShowWindows();
    OpenWindows({"com.example.notes", "com.example.maps"});
    m_Side.ClearJournal();
    auto& bus = EventSystemManager::Instance();
    // Three messages to ignore: a package that is not running, a running one followed by an extra
    // parameter, and a message with no parameters.
    bus.Send(AndroidEventID::CloseApp, {std::string("com.example.other")});
    bus.Send(AndroidEventID::CloseApp, {std::string("com.example.maps"), std::string("extra")});
    bus.Send(AndroidEventID::CloseApp);
    EXPECT_EQ(CountCalls("closeWindow"), 0);
    bus.Send(AndroidEventID::CloseApp, {std::string("com.example.maps")});
    EXPECT_EQ(CountCalls("closeWindow"), 1);
    EXPECT_FALSE(List()->IsAppRunning("com.example.maps"));
    EXPECT_TRUE(List()->IsAppRunning("com.example.notes"));
}

TEST_F(AppWindowsPresenterTest, ARotationLaysTheWindowOutAndOtherMessagesChangeNothing) {
    ShowWindows();
    OpenWindows({"com.example.notes"});
    WindowNode* node = Window("com.example.notes");
    auto* rect = static_cast<Engine::RectTransform*>(node->transform());
    // Reads the material anew on each call, so it follows the rotations sent after it is defined.
    auto angle = [node] { return node->Raw()->material()->GetFloat(WindowNode::kRotationAngle); };
    // Portrait is 1060 high at 9:16, and 1060 * 9 / 16 = 596.25.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 596.25f);
    auto& bus = EventSystemManager::Instance();
    // Ignored for three reasons: the orientation is absent, there is one parameter too many, or
    // the package is another one.
    bus.Send(AndroidEventID::AppRotation, {std::string("com.example.notes")});
    bus.Send(AndroidEventID::AppRotation, {std::string("com.example.notes"), 1, 2});
    bus.Send(AndroidEventID::AppRotation, {std::string("com.example.other"), 1});
    EXPECT_EQ(List()->RunningAppList()[0]->CurrentDir(), AppOrientation::Portrait);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 596.25f);
    struct Case {
        int orientation;
        float angle;
        glm::vec2 size;
    };
    // The cases run in order on one window. From 1 to 3 the size stays 1920 by 1080 and only the
    // angle goes from 0 to 180; 0 then brings back the portrait size at angle 90.
    const Case cases[] = {{1, 0, {1920, 1080}}, {3, 180, {1920, 1080}}, {0, 90, {596.25f, 1060}}};
    for (const Case& c : cases) {
        bus.Send(AndroidEventID::AppRotation, {std::string("com.example.notes"), c.orientation});
        EXPECT_EQ(static_cast<int>(node->CurrentOri()), c.orientation);
        EXPECT_FLOAT_EQ(angle(), c.angle) << c.orientation;
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.size.x) << c.orientation;
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.size.y) << c.orientation;
    }
}

TEST_F(AppWindowsPresenterTest, TheShownKeyboardToastsForThreeSecondsAndDimsTheWindowsTheHiddenOneRestores) {
    ShowWindows();
    OpenWindows({"com.example.notes"});
    auto& bus = EventSystemManager::Instance();
    // A message without a parameter changes nothing. Of the two values, 0 stands for the shown
    // keyboard and 1 for the hidden one, the reverse of a usual flag: 0 dims the windows to 0.6
    // and 1 restores them.
    bus.Send(AndroidEventID::KeyBord);
    EXPECT_FLOAT_EQ(View().Alpha(), 1);
    bus.Send(AndroidEventID::KeyBord, {0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(View().Alpha(), 0.6f);
    EXPECT_TRUE(Shown(Nimbo::Toast::kToastView));
    RunFrames(200);  // past the toast's 3 s
    EXPECT_FALSE(Shown(Nimbo::Toast::kToastView));
    bus.Send(AndroidEventID::KeyBord, {1});
    EXPECT_FLOAT_EQ(View().Alpha(), 1);
}

TEST_F(AppWindowsPresenterTest, TheBackKeyReachesEveryAppAWindowsBackButtonOnlyItsOwn) {
    Nimbo::BackLogic::Instance().Initialize();
    ShowWindows();
    OpenWindows({"com.example.notes", "com.example.maps"});
    m_Side.ClearJournal();
    EventSystemManager::Instance().Send(AndroidEventID::BackBtnDown);
    // Two windows are open, so one key press gives two events. The tap on a single window's button
    // gives one, and neither closes a window, as the final count of 2 shows.
    EXPECT_EQ(CountCalls("sendBackEvent"), 2);
    m_Side.ClearJournal();
    Window("com.example.maps")->BtnBack()->m_TapEvent();
    EXPECT_EQ(CountCalls("sendBackEvent"), 1);
    EXPECT_EQ(List()->Count(), 2);
}

TEST_F(AppWindowsPresenterTest, TheRayOnAWindowTurnsThePhonesFirstTouchIntoATouchOfTheApp) {
    ShowWindows();
    OpenWindows({"com.example.notes"});
    WindowNode* node = Window("com.example.notes");
    EXPECT_EQ(VadevFramework::SuperInputModule::GetInteractiveObj(node->gameObject()), node->gameObject())
        << "the ray's hover names the window itself";
    m_Side.ClearJournal();
    // SetUp cleared the touches, so this hover has a position on the window but no finger to
    // report.
    HoverCentre(node);
    EXPECT_EQ(CountCalls("TouchEvent"), 0) << "no touch on the phone, nothing sent";
    using Engine::TouchPhase;
    // The fractions show that coordinates are truncated, not rounded: 1200.7 arrives as 1200,
    // where rounding would give 1201.
    Touches({{0, {1200.7f, 540.2f}, TouchPhase::Moved}});
    HoverCentre(node);
    HoverCentre(node, View().Root()->gameObject());  // another object under the ray
    // The second finger at 30,40 never appears in the expected list; only the first touch is
    // passed on.
    Touches({{0, {10, 20}, TouchPhase::Moved}, {1, {30, 40}, TouchPhase::Moved}});
    HoverCentre(node);
    Touches({{0, {10, 20}, TouchPhase::Ended}});
    HoverCentre(node);
    const std::vector<std::string> calls = WindowCalls(true);
    std::vector<std::string> touches;
    for (const std::string& call : calls)
        if (call.starts_with("TouchEvent")) touches.push_back(call);
    // Four hovers with a touch give three events, because the one over another object sends
    // nothing. The first event carries 10000 although its phase is already Moved, the next Moved
    // one carries 1 and the Ended one 3.
    EXPECT_EQ(touches, (std::vector<std::string>{"TouchEvent [0.5,0.5,10000,1200,540]", "TouchEvent [0.5,0.5,1,10,20]",
                                                 "TouchEvent [0.5,0.5,3,10,20]"}));
}

TEST_F(AppWindowsPresenterTest, AWhiteListedAppInLandscapeIsDrivenByThePhoneWithUpToThreeFingerMarkers) {
    ShowWindows();
    rays.clear();
    OpenWindows({"com.example.single"});
    WindowNode* node = Window("com.example.single");
    EXPECT_TRUE(node->IsSingle());
    EXPECT_EQ(rays, (std::vector<std::string>{"False"})) << "the ray hides for a single-mode app";
    auto& bus = EventSystemManager::Instance();
    // The finger markers belong to landscape, so the window is turned before the touches are set.
    bus.Send(AndroidEventID::AppRotation, {std::string("com.example.single"), 1});
    m_Side.ClearJournal();
    using Engine::TouchPhase;
    Touches({{0, {100, 100}, TouchPhase::Began},
             {1, {200, 100}, TouchPhase::Began},
             {2, {300, 100}, TouchPhase::Began},
             {3, {400, 100}, TouchPhase::Began}});
    HoverCentre(node);
    EXPECT_EQ(node->ShownFingers(), 3) << "a fourth finger is ignored";
    EXPECT_EQ(CountCalls("TouchEvent"), 0) << "the ray sends no touches in single mode";
    // One marker is left: finger 1 has ended, and fingers 2 and 3 are no longer among the touches.
    Touches({{0, {100, 100}, TouchPhase::Moved}, {1, {200, 100}, TouchPhase::Ended}});
    HoverCentre(node);
    EXPECT_EQ(node->ShownFingers(), 1);
    // Turning back to portrait hides the markers and gives the ray back by the time Send returns;
    // no frame is run before the checks.
    bus.Send(AndroidEventID::AppRotation, {std::string("com.example.single"), 0});
    EXPECT_EQ(node->ShownFingers(), 0) << "portrait hides the markers";
    EXPECT_EQ(rays.back(), "True");
    const std::vector<std::string> seen = ControlAndClose();
    // back() on an empty vector would be undefined, so the test stops here if no message was
    // collected.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "{\"type\":\"UNCONTROLAPP\"}");
}

}  // namespace
}  // namespace NimboTest
