/*
 * Drives the desktop presenter through bus events and direct calls, and checks what follows in the
 * recent tiles, the two save slots, the dock, the voice words and the timers. Opened apps enter as
 * at most two tiles, oldest first, mirrored into the slots; a later start reads the slots back
 * when the restore event arrives. Showing the home registers words, timers and listeners, and
 * hiding or dropping it must take them away. Saved apps, installed apps and language are therefore
 * set before the home is shown, unless a test is about a later change.
 */
#include "home/desktop/DeskTopPresenter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "home/HomeTest.h"
#include "home/desktop/DeskTopNode.h"
#include "home/desktop/DeskTopView.h"
#include "shell/apps/AppModelJson.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/JustAppLogic.h"
#include "shell/device/SystemPower.h"
#include "shell/device/SystemTime.h"
#include "shell/services/IAvatarModel.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::AppModel;
using Nimbo::JustAppLogic;
using VadevFramework::EventSystemManager;

class DeskTopPresenterTest : public HomeTest {
protected:
    // Goes straight to the presenter, without the OpenApp event; a test of its own covers that
    // path.
    void Open(const std::string& package, int family = AppModel::kXRFamily, const std::string& name = "") {
        Presenter().SetJustUseApp(App(package, family, name));
    }
    // The payload is the package and a flag: false reports an uninstall, true an install.
    static void Uninstall(const std::string& package) {
        EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InstallAPK, {package, false});
    }
    static void Restore() { EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InitJustApp); }
};

// Each step opens a package (an XR app), or uninstalls it with a leading "-".
TEST_F(DeskTopPresenterTest, RecentTilesFollowTheOpenedAppsAsATable) {
    struct Case {
        std::vector<std::string> steps;
        std::string tiles, slot1, slot2;
        bool separator;
    };
    // With A|B on show, C pushes out the oldest and leaves B|C; opening A again then gives C|A.
    // Opening the newest again changes nothing. After an uninstall the survivor moves to slot 1:
    // A|B without A saves B and a null. A slot never written reads "", while one emptied by an
    // uninstall reads "null", so {"A"} and {"A", "-A"} differ in slot 2.
    const std::vector<Case> cases{
        {{"A", "B", "C"}, "B|C", "B", "C", true},
        {{"A", "B", "B"}, "A|B", "A", "B", true},
        {{"A", "B", "C", "A"}, "C|A", "C", "A", true},
        {{"A"}, "A", "A", "", true},
        {{"A", "-A"}, "", "null", "null", false},
        {{"A", "B", "-A"}, "B", "B", "null", true},
        {{"A", "B", "-B"}, "A", "A", "null", true},
        {{"A", "B", "-B", "-A"}, "", "null", "null", false},
        {{"A", "-Z"}, "A", "A", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.steps));
        ShowHome();
        for (const std::string& step : c.steps) {
            if (step[0] == '-')
                Uninstall(step.substr(1));
            else
                Open(step);
        }
        EXPECT_EQ(Tiles(), c.tiles);
        EXPECT_EQ(Slot(1), c.slot1);
        EXPECT_EQ(Slot(2), c.slot2);
        EXPECT_EQ(SeparatorShown(), c.separator);
        // Each case needs empty slots and a new home. The SetUp after the last case is matched by
        // the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(DeskTopPresenterTest, AppsWithDockButtonsGetNoTileAndThePartnerAppOnlyInEnglish) {
    ShowHome();
    // The package equals the name in these calls, so they don't show which one the rule reads; the
    // partner cases below do.
    for (const char* name : {"Cinema", "Browser", "Phone App", "AR Store", "APP List"}) Open(name, 1, name);
    EXPECT_EQ(Tiles(), "");
    EXPECT_EQ(View().Interval(), nullptr) << "no separator either";

    // Only the name can match here: "Partner" is the language table's text for the key "iQIYIAR",
    // while the package "partner.cn" appears in no table. The same name passes in English, so the
    // language decides.
    Language(0, {"iQIYIAR\tPartner"});
    Open("partner.cn", 1, "Partner");
    EXPECT_EQ(Tiles(), "") << "in Chinese the partner app has its own button";
    Language(1, {"iQIYIAR\tPartner"});
    Open("partner.en", 1, "Partner");
    EXPECT_EQ(Tiles(), "partner.en");
}

// The built-in apps of the shipped lists, as the app package ships them.
TEST_F(DeskTopPresenterTest, TheShippedListsNameTheDockAppsAsTheTileRuleDoesAndTheVoiceAppsComeBack) {
    // The packages whose commands the dock's own buttons run.
    const std::set<std::string> dockApps{"ARStore", "Cinema", "WebBrowser", "BrowserNav", "ScreenMirror", "BuiltInApp"};
    // Failures are reported with EXPECT, as ASSERT can't be used in a lambda that returns a value.
    // The empty list returned on failure keeps the loops below from touching a missing one.
    auto shipped = [](const char* resource) {
        auto text = Engine::Resources::Load<Engine::TextAsset>(resource);
        auto list = text ? Nimbo::AppModelJson::ParseList(text->text(), resource) : std::nullopt;
        EXPECT_TRUE(list && !list->empty()) << resource;
        return list ? *list : Nimbo::AppList{};
    };
    const Nimbo::AppList library = shipped("ARapplist");
    const Nimbo::AppList voice = shipped("VoiceApplist");
    ShowHome();
    // All apps go through one home without a reset, so older tiles stay and only the newest place
    // tells. The "|" before the name makes the whole last entry match: with "A|xB", the package
    // "B" doesn't count as newest.
    for (const Nimbo::AppList* list : {&library, &voice})
        for (const auto& app : *list) {
            Presenter().SetJustUseApp(app);
            const std::string tiles = Tiles();
            bool newest = tiles == app->packageName || tiles.ends_with("|" + app->packageName);
            EXPECT_EQ(newest, !dockApps.count(app->packageName))
                << app->packageName << " named \"" << app->appName << "\": tiles " << tiles;
        }
    for (const auto& app : voice) {
        if (dockApps.count(app->packageName)) continue;
        SCOPED_TRACE(app->packageName);
        TearDown();
        SetUp();
        // The slot is written after SetUp, which leaves the slots empty, and before the home is
        // shown, as if it came from an earlier run.
        JustAppLogic::SetAppModelValue_1(*app);
        ShowHome();
        Restore();
        EXPECT_EQ(Tiles(), app->packageName) << "a voice app opened last run comes back as its tile";
    }
}

TEST_F(DeskTopPresenterTest, TheOpenAppEventPutsAnAppIntoTheTilesAndShortEventsAreIgnored) {
    ShowHome();
    EventSystemManager& bus = EventSystemManager::Instance();
    // These events lack arguments or carry the wrong type. The handlers must check count and type
    // before reading, and leave the tiles alone.
    bus.Send(VadevFramework::AppEventID::OpenApp);
    bus.Send(VadevFramework::AppEventID::OpenApp, {"not a model"});
    bus.Send(VadevFramework::AndroidEventID::InstallAPK, {"A"});
    bus.Send(VadevFramework::ViewEventID::OnShortcut);
    EXPECT_EQ(Tiles(), "");
    // A well-formed event closes the test, to prove that the handler was listening all along and
    // the silence above wasn't for want of a listener.
    bus.Send(VadevFramework::AppEventID::OpenApp, {Engine::Value::FromObject(App("A", 1))});
    EXPECT_EQ(Tiles(), "A");
}

TEST_F(DeskTopPresenterTest, TheRestorePutsTheSavedAppsBackOnceAndKeepsTheirOrder) {
    // Both apps have to be on the installed list, since the restore drops XR apps that aren't.
    SetInstalled({App("xr.b", 1), App("xr.c", 1)});
    JustAppLogic::SetAppModelValue_1(*App("xr.b", 1));
    JustAppLogic::SetAppModelValue_2(*App("xr.c", 1));
    ShowHome();
    Restore();
    EXPECT_EQ(Tiles(), "xr.b|xr.c");
    // The restore event can come again. Only the first one after the show counts, so the two apps
    // neither double nor swap places.
    Restore();
    Restore();
    EXPECT_EQ(Tiles(), "xr.b|xr.c") << "a later list leaves the tiles alone";
    EXPECT_EQ(Slot(1), "xr.b");
    EXPECT_EQ(Slot(2), "xr.c");
}

TEST_F(DeskTopPresenterTest, TheRestoreSkipsAppsThatAreGone) {
    struct Case {
        const char* what;
        AppModel slot1, slot2;
        std::string tiles, saved1, saved2;
    };
    AppModel builtIn = *App("PhotoList", -1);
    AppModel goneBuiltIn = *App("NoLongerShipped", -1);
    AppModel xr = *App("xr.c", 1);
    AppModel uninstalled = *App("xr.gone", 1);
    // What stays in the slots depends on why an app is skipped. For a missing built-in in slot 1,
    // the other app moves to slot 1 and slot 2 becomes null. For an uninstalled XR app in slot 1,
    // the other app is written to slot 1 while slot 2 keeps its record, so both hold "xr.c". An
    // uninstalled slot-2 app loses its tile but keeps its record. An empty slot 1 ends the
    // restore, even with a valid app in slot 2.
    const std::vector<Case> cases{
        {"a built-in app still shipped", builtIn, xr, "PhotoList|xr.c", "PhotoList", "xr.c"},
        {"a missing built-in slot-1 app", goneBuiltIn, xr, "xr.c", "xr.c", "null"},
        {"an uninstalled slot-1 app", uninstalled, xr, "xr.c", "xr.c", "xr.c"},
        {"an uninstalled slot-2 app", xr, uninstalled, "xr.c", "xr.c", "xr.gone"},
        {"an empty slot 1", AppModel{}, xr, "", "", "xr.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list holds "xr.c" alone, so "PhotoList" comes back without being installed: built-in
        // apps are looked up among the shipped ones.
        SetInstalled({App("xr.c", 1)});
        JustAppLogic::SetAppModelValue_1(c.slot1);
        JustAppLogic::SetAppModelValue_2(c.slot2);
        ShowHome();
        Restore();
        EXPECT_EQ(Tiles(), c.tiles);
        EXPECT_EQ(Slot(1), c.saved1);
        EXPECT_EQ(Slot(2), c.saved2);
        TearDown();
        SetUp();
    }
}

TEST_F(DeskTopPresenterTest, ThePartnerButtonFollowsLanguageAndInstallResults) {
    ShowHome();
    const auto& view = View();
    Engine::GameObject* button = Engine::GameObject::Find("DeskTopView(Clone)")
                                     ->transform()
                                     ->Find("PnlMain/DOCK/BtnList/BtnIqiyiAR")
                                     ->gameObject();
    EXPECT_FALSE(button->activeSelf()) << "hidden in English";
    Engine::Image* icon = button->transform()->Find("Icon")->GetComponent<Engine::Image>();
    auto* table = button->GetComponent<VadevFramework::SpriteTable>();
    EXPECT_EQ(icon->sprite(), table->Get("Uninstalled"));
    // Only the event reports the install; the simulated device's package set is untouched. That
    // changes the icon and the presenter's flag, but not what the next tap finds.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InstallAPK, {view.IqiyiPackageName(), true});
    EXPECT_EQ(icon->sprite(), table->Get("Installed"));
    EXPECT_TRUE(Presenter().IsInstallChannel());

    Commands().clear();
    Presenter().OnChannelBtnClick();  // the phone says it is not installed
    EXPECT_EQ(Commands(), std::vector<std::string>{"AppDetails(2114587ffaa5439fbe3eb073bc594f80)"});
    // Now the device itself knows the package, so the same tap launches it where the one before
    // ran the details command.
    m_Side.ChangeDevice(
        [&](Platform::AndroidDevice& device) { device.installedPackages.insert(view.IqiyiPackageName()); });
    Presenter().OnChannelBtnClick();
    ASSERT_FALSE(m_Side.Device().openedApps.empty());
    EXPECT_EQ(m_Side.Device().openedApps.back().first, view.IqiyiPackageName());

    TearDown();
    SetUp();
    Language(0);
    ShowHome();
    // The view is asked for again, because the earlier reference belongs to the home that was torn
    // down.
    EXPECT_TRUE(View().IsShowIqiyi());
}

TEST_F(DeskTopPresenterTest, TheUserButtonIgnoresTapsForThreeSecondsAfterAnAvatarReset) {
    ShowHome();
    Presenter().OnUserBtnClick();
    EXPECT_EQ(Commands(), std::vector<std::string>{"Avatar"});
    EXPECT_TRUE(VadevFramework::Container::Resolve<Nimbo::IAvatarModel>()->IsFullBody());
    EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::ResetRecord);
    EXPECT_FALSE(View().UserBtn()->interactable());
    // 29 frames of 0.1 s make 2.9 s, still inside the pause; two more make 3.1 s, just past it.
    // Stopping short of and beyond 3.0 keeps float rounding from deciding the result.
    RunFrames(29, 0.1f);
    EXPECT_FALSE(View().UserBtn()->interactable());
    RunFrames(2, 0.1f);
    EXPECT_TRUE(View().UserBtn()->interactable());
}

TEST_F(DeskTopPresenterTest, TheDockButtonsRunTheirCommandsAndToggles) {
    ShowHome();
    Nimbo::DeskTopPresenter& presenter = Presenter();
    presenter.OnAppStoreBtnClick();
    presenter.OnWebBrowserBtnClick();
    presenter.OnMirrorBtnClick();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"ARStore", "BrowserNav", "ScreenMirror"}));

    presenter.OnSettingBtnClick();
    EXPECT_TRUE(presenter.IsShortcut());
    EXPECT_TRUE(View().SettingHover()->IsSelected());
    presenter.OnSettingBtnClick();
    EXPECT_FALSE(presenter.IsShortcut());
    // The third tap opens the panel again, so that the event below has something to close.
    presenter.OnSettingBtnClick();
    EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnShortcut, {false});
    EXPECT_FALSE(presenter.IsShortcut()) << "the panel told the dock it closed";

    auto model = VadevFramework::Container::Resolve<Nimbo::IBuiltInAppModel>();
    presenter.OnAppListBtnClick();
    // The library's state lives in the shared model, so the dock and the library agree on whether
    // it is open.
    EXPECT_TRUE(model->AppListShow());
    EXPECT_FALSE(Shown(0)) << "the status bar makes way for the library";
    presenter.OnAppListBtnClick();
    // Going back to the home takes some frames, so the views are checked after they have run.
    RunFrames(30);
    EXPECT_FALSE(model->AppListShow());
    EXPECT_TRUE(Shown(24));
    EXPECT_TRUE(Shown(0)) << "the second tap returns to the home";
}

TEST_F(DeskTopPresenterTest, ShowingRegistersTheOpenWordsAndHidingUndoesAll) {
    SetInstalled({App("xr.chess", 1, "Chess"), App("p.notes", 0, "Notes")});
    Language(1, {"FileManager\tfiles", "Phone App\tphone apps"});
    ShowHome();
    ASSERT_FALSE(m_Voice->words.empty());
    // Words are registered in a fixed order: built-in apps first, then installed XR apps, the
    // phone app word last. The family 0 app "Notes" gets none.
    EXPECT_EQ(m_Voice->words.front(), "OpenVoice+files");
    EXPECT_NE(std::find(m_Voice->words.begin(), m_Voice->words.end(), "OpenVoice+Chess"), m_Voice->words.end())
        << "an installed XR app by its plain name";
    EXPECT_EQ(std::find(m_Voice->words.begin(), m_Voice->words.end(), "OpenVoice+Notes"), m_Voice->words.end());
    EXPECT_EQ(m_Voice->words.back(), "OpenVoice+phone apps");
    EXPECT_NE(Nimbo::SystemPower::PowerTimerId(), -1);

    // Speaking the word goes the whole way of a tap: command, then OpenApp event, then a recent
    // tile.
    m_Voice->actions.front().second();  // "open files"
    EXPECT_EQ(Commands(), std::vector<std::string>{"FileManager"});
    EXPECT_EQ(opened, std::vector<std::string>{"FileManager"});
    EXPECT_EQ(Tiles(), "FileManager");

    auto model = VadevFramework::Container::Resolve<Nimbo::IBuiltInAppModel>();
    // The library and the settings panel are opened first, so that the hide has something to
    // close; otherwise the checks below would pass without it doing anything.
    model->SetAppListShow(true);
    Presenter().OnSettingBtnClick();
    bool touchClosed = false;
    VadevFramework::EventRegisterHelper events{EventSystemManager::Instance()};
    struct Listener {
        bool* flag;
        void On(int, const Engine::ObjectArray&) { *flag = true; }
    } listener{&touchClosed};
    // The binding keeps a plain pointer to `listener`, which is destroyed before `events` at the
    // end of the scope. That is why the test unregisters by hand on its last line.
    events.Register(VadevFramework::ViewEventID::OnBuiltInAppTouchClose,
                    VadevFramework::OnEvent::Bind<&Listener::On>(&listener));
    VadevFramework::UIManager::Instance().Quit(24);
    RunFrames(30);
    EXPECT_EQ(m_Voice->words, std::vector<std::string>{});
    EXPECT_TRUE(touchClosed);
    EXPECT_FALSE(model->AppListShow());
    EXPECT_FALSE(Presenter().IsShortcut());
    // An id of -1 means that no timer runs. A timer left behind would go on firing for a hidden
    // home.
    EXPECT_EQ(Nimbo::SystemPower::PowerTimerId(), -1);
    EXPECT_EQ(Nimbo::SystemTime::TimerId1(), -1);
    EXPECT_EQ(Nimbo::SystemTime::TimerId2(), -1);
    JustAppLogic::SetAppModelValue_1(*App("xr.chess", 1));
    // The voice command left a FileManager tile, so the list is emptied to make a new one visible.
    // The saved app is installed and no restore was sent before, which leaves the missing listener
    // as the reason why nothing comes back.
    View().NodeList().clear();
    Restore();
    EXPECT_TRUE(View().NodeList().empty()) << "the restore is not heard while hidden";
    events.UnRegisterAll();
}

TEST_F(DeskTopPresenterTest, TheWordOfAnAppUninstalledWhileShownGoesWithTheHide) {
    SetInstalled({App("xr.chess", 1, "Chess")});
    ShowHome();
    ASSERT_NE(std::find(m_Voice->words.begin(), m_Voice->words.end(), "OpenVoice+Chess"), m_Voice->words.end());
    // The presenter hears of the uninstall through the event; the installed list changes only with
    // the direct call below.
    Uninstall("xr.chess");
    // The app lists' own handling of the uninstall, as on the device.
    Nimbo::InstallAppController::Instance().InstallApp(0, {std::string("xr.chess"), false});
    // Makes sure that the app has really left the list before the hide. Removing words by walking
    // the current list would then miss "Chess", so the presenter has to go by what it registered.
    ASSERT_TRUE(Nimbo::InstallAppController::Instance().TMXAppList()->empty());
    VadevFramework::UIManager::Instance().Quit(24);
    RunFrames(30);
    EXPECT_EQ(m_Voice->words, std::vector<std::string>{});
}

TEST_F(DeskTopPresenterTest, TheXRWordsWaitForTheAppListAndABuiltInWordWithoutCommandOpensNothing) {
    ShowHome();
    EXPECT_EQ(std::find(m_Voice->words.begin(), m_Voice->words.end(), "OpenVoice+Chess"), m_Voice->words.end());
    SetInstalled({App("xr.chess", 1, "Chess")});
    // The event tells that the app list has arrived; the XR words are added at that point, after
    // the built-in ones.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::GetAppListSuccess);
    EXPECT_EQ(m_Voice->words.back(), "OpenVoice+Chess");
    const size_t words = m_Voice->words.size();
    // A second event must not register the same words again, as each would then be in the registry
    // twice.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::GetAppListSuccess);
    EXPECT_EQ(m_Voice->words.size(), words) << "heard once";

    LogCapture log;
    // Without a matching command the call stops at the log line: neither the OpenApp event nor a
    // command follows.
    Presenter().OpenInsideARApp(App("NoSuchCommand", -1));
    EXPECT_TRUE(log.Contains("DeskTopPresenter.OpenInsideARApp: no command is named \"NoSuchCommand\""));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace NimboTest

namespace NimboTest {
namespace {

TEST_F(DeskTopPresenterTest, APresenterDroppedWhileShownTakesItsWordsAlong) {
    ShowHome();
    ASSERT_FALSE(m_Voice->words.empty());
    // No hide runs on this path, so the words can go only with the presenter itself.
    VadevFramework::UIManager::Instance().ResetDic();  // the views go without hiding
    EXPECT_EQ(m_Voice->words, std::vector<std::string>{});
    // The reset event has a handler while the home is shown. Were it still registered, this send
    // would call into a presenter that is gone.
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::ResetRecord);  // heard by nobody
}

}  // namespace
}  // namespace NimboTest
