// The host as the phone, run as a user starts it: the Android platform over
// the simulated phone, and the start scene's pointer that script lines aim,
// turn and press.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NimboProcess.h"
#include "engine/core/Application.h"
#include "shell/apps/AppModel.h"
#include "shell/apps/JustAppLogic.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

using NimboTest::NimboProcess;

constexpr const char* kMessageManager = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";
constexpr const char* kDeskTop = R"({"id":24,"class":"DeskTopView"})";
constexpr const char* kPrompt = R"({"id":43,"class":"PromptInfoView"})";

class HostPhoneTest : public testing::Test {
protected:
    std::string Data() const { return m_Folder.File("data"); }
    std::string Errors() const {
        std::stringstream text;
        text << std::ifstream(m_Folder.File("stderr")).rdbuf();
        return text.str();
    }

    // The output lines of a run of `frames` frames over the script, after
    // the home key has left the tour; the run must end cleanly.
    std::vector<std::string> Run(const std::string& script, long frames) {
        const std::string file = m_Folder.File("script");
        std::ofstream(file) << "{\"type\":\"HOME\"}\n+10\n" << script;
        NimboProcess nimbo({"--frames", std::to_string(frames), "--data", Data(), "--script", file},
                           m_Folder.File("stderr"));
        std::vector<std::string> lines;
        std::istringstream text(nimbo.ReadAll());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        const std::optional<int> status = nimbo.WaitForExit();
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Errors();
        return lines;
    }

    // The lines that call `method` of `owner`.
    static std::vector<nlohmann::json> Calls(const std::vector<std::string>& lines, const std::string& method,
                                             const std::string& owner = kMessageManager) {
        std::vector<nlohmann::json> calls;
        for (const std::string& line : lines) {
            nlohmann::json call = nlohmann::json::parse(line);
            if (call.value("class", "") == owner && call.value("method", "") == method) calls.push_back(call);
        }
        return calls;
    }

    // The "?views" answers: each views line with the pointer line after it.
    static std::vector<std::pair<std::string, nlohmann::json>> Reports(const std::vector<std::string>& lines) {
        std::vector<std::pair<std::string, nlohmann::json>> reports;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].starts_with(R"({"views")"))
                reports.emplace_back(lines[i], nlohmann::json::parse(lines[i + 1]));
        return reports;
    }

    NimboTest::TempFolder m_Folder;
};

// The phone's app list is asked for once the Android side has it, however
// often it says so; the start scene holds every parent the views name.
TEST_F(HostPhoneTest, AsksThePhoneForItsAppsOnceAndPlacesEveryViewUnderItsParent) {
    const auto lines = Run("{\"type\":\"APPLIST_INIT_FINISH\"}\n+5 {\"type\":\"APPLIST_INIT_FINISH\"}\n+5\n", 40);
    EXPECT_EQ(Calls(lines, "getAppList", "com.quorvel.mobile.nimbo.utils.InstallAppManager").size(), 1u);
    EXPECT_EQ(Errors().find("No parent node"), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("MockEntry"), std::string::npos);
}

// The 3DoF prompt's confirm button, aimed at and tapped as the wearer does,
// switches 3DoF on with the phone's ray; then the ray's recentre shows its
// icon toast.
TEST_F(HostPhoneTest, AimedTapOnThePromptsConfirmButtonSwitchesThreeDofOn) {
    const auto lines = Run("{\"type\":\"3DOF_CHANGE_EVENT\",\"data\":{\"open\":true}}\n"
                           "+30 aim PnlMain/BG/UseButton\n"
                           "+2 ?views\n"
                           "touch Began\n"
                           "+1 touch Ended\n"
                           "gesture 1 SimpleTap\n"
                           "+1 touch none\n"
                           "+3 ?views\n"
                           "{\"type\":\"THREEDOFRAY_RESET\"}\n"
                           "+3 ?views\n",
                           90);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NE(reports[0].first.find(kPrompt), std::string::npos);
    EXPECT_EQ(reports[0].second["pointer"]["over"]["view"], 43);
    EXPECT_TRUE(reports[0].second["pointer"]["over"]["path"].get<std::string>().starts_with("PnlMain/BG/UseButton"))
        << reports[0].second;
    EXPECT_EQ(reports[1].first.find(kPrompt), std::string::npos) << "the prompt has closed";
    const auto switches = Calls(lines, "change3Dof");
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back()["args"], nlohmann::json::array({true}));
    EXPECT_NE(reports[2].first.find(R"({"id":36,"class":"IconToastView"})"), std::string::npos) << reports[2].first;
}

// Without aiming, a tap reaches nothing; "aim off" turns the ray away.
TEST_F(HostPhoneTest, ATapWithTheRayOffTheButtonLeavesThePromptOpen) {
    const auto lines = Run("{\"type\":\"3DOF_CHANGE_EVENT\",\"data\":{\"open\":true}}\n"
                           "+30 aim PnlMain/BG/UseButton\n"
                           "+1 aim off\n"
                           "+2 touch Began\n"
                           "+1 touch Ended\n"
                           "gesture 1 SimpleTap\n"
                           "+1 touch none\n"
                           "+3 ?views\n"
                           "aim PnlMain/DOCK/BtnList/NoSuchButton\n",
                           70);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].first.find(kPrompt), std::string::npos);
    EXPECT_TRUE(reports[0].second["pointer"]["over"].is_null()) << reports[0].second;
    EXPECT_NE(Errors().find("no shown view has an active object \"PnlMain/DOCK/BtnList/NoSuchButton\""),
              std::string::npos)
        << Errors();
}

// The controller's back key (left Shift) and home key (left Alt) close the
// prompt as the phone's keys do.
TEST_F(HostPhoneTest, TheControllersBackAndHomeKeysWork) {
    const auto lines = Run("{\"type\":\"3DOF_CHANGE_EVENT\",\"data\":{\"open\":true}}\n"
                           "+30 key LeftShift down\n"
                           "+1 key LeftShift up\n"
                           "+3 ?views\n"
                           "{\"type\":\"3DOF_CHANGE_EVENT\",\"data\":{\"open\":true}}\n"
                           "+30 ?views\n"
                           "key LeftAlt down\n"
                           "+1 key LeftAlt up\n"
                           "+3 ?views\n",
                           120);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].first.find(kPrompt), std::string::npos) << "back closed it";
    EXPECT_NE(reports[1].first.find(kPrompt), std::string::npos);
    EXPECT_EQ(reports[2].first.find(kPrompt), std::string::npos) << "home closed it";
    EXPECT_NE(reports[2].first.find(kDeskTop), std::string::npos);
}

// Gesture and stick lines turn the ray the pointer controls drive.
TEST_F(HostPhoneTest, GestureAndStickLinesTurnTheRay) {
    const auto lines = Run("?views\n"
                           "gesture 1 TouchStart\n"
                           "+1 gesture 1 TouchDown 0 0 30 0\n"
                           "+1 gesture 1 TouchUp\n"
                           "+1 ?views\n"
                           "axis Vertical 1\n"
                           "+5 axis Vertical 0\n"
                           "+1 ?views\n",
                           60);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 3u);
    const nlohmann::json start = reports[0].second["pointer"]["ray"];
    const nlohmann::json swiped = reports[1].second["pointer"]["ray"];
    const nlohmann::json stick = reports[2].second["pointer"]["ray"];
    EXPECT_EQ(start, nlohmann::json::array({0.0, 0.0, 1.0}));
    EXPECT_GT(swiped[0].get<double>(), 0.1) << "a move to the right turns the ray right";
    EXPECT_GT(stick[1].get<double>(), swiped[1].get<double>()) << "the stick up turns it up";
}

// A recent tile of the dock, aimed at and tapped, opens its app.
TEST_F(HostPhoneTest, AimedTapOnARecentTileOpensItsApp) {
    std::filesystem::create_directories(Data());
    const std::string previous = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(Data());
    Nimbo::AppModel starfield;
    starfield.packageName = "com.quorvel.xr.starfield";
    starfield.appName = "Starfield";
    starfield.iconUri = "icons/starfield.png";
    starfield.appFamily = 1;
    Nimbo::JustAppLogic::SetAppModelValue_1(starfield);
    Engine::Application::SetPersistentDataPath(previous);

    const auto lines = Run("{\"type\":\"APPLIST_INIT_FINISH\"}\n"
                           "+20 aim PnlMain/DOCK/BtnList/DeskTopBtn\n"
                           "+2 ?views\n"
                           "key JoystickButton0 down\n"
                           "+1 key JoystickButton0 up\n"
                           "+20\n",
                           80);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 1u) << Errors();
    EXPECT_TRUE(
        reports[0].second["pointer"]["over"]["path"].get<std::string>().starts_with("PnlMain/DOCK/BtnList/DeskTopBtn"))
        << reports[0].second;
    std::string opened;
    for (const std::string& line : lines)
        if (line.find("com.quorvel.xr.starfield") != std::string::npos &&
            line.find("\"method\":\"open") != std::string::npos)
            opened = line;
    EXPECT_FALSE(opened.empty()) << Errors();
}

// The projection list shows the phone's 2D apps while its window service is
// there; without it the command asks about the phone's projection mode.
TEST_F(HostPhoneTest, TheProjectionListOpensWithTheWindowServiceAndTheDialogWithout) {
    const std::string open =
        R"({"type":"SKILL_CONTROL_APP","data":{"controlType":"open_scene","controlKey":"ScreenMirror"}})";
    const auto lines = Run("{\"type\":\"APPLIST_INIT_FINISH\"}\n+20 " + open + "\n+5 ?views\n" +
                               "{\"type\":\"HOME\"}\n+5 windowservice off\n" + open + "\n+5 ?views\n",
                           80);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 2u) << Errors();
    EXPECT_NE(reports[0].first.find(R"({"id":21,"class":"ScreenMirroringView"})"), std::string::npos)
        << reports[0].first;
    EXPECT_NE(reports[1].first.find(R"({"id":49,"class":"DialogView"})"), std::string::npos) << reports[1].first;
    EXPECT_EQ(reports[1].first.find(R"("id":21)"), std::string::npos) << reports[1].first;
}

// The phone screen window opens the mirror of the phone's launcher, takes
// its picture, follows the phone's turn and closes on the phone's close.
TEST_F(HostPhoneTest, ThePhoneScreenWindowMirrorsThePhonesLauncherAndFollowsItsTurn) {
    const auto lines = Run("enter 35\n+10 rotate 2DLauncher 1\n+10 "
                           "{\"type\":\"CLOSE\",\"data\":{\"PackageName\":\"2DLauncher\"}}\n+5 ?views\n",
                           60);
    std::vector<std::string> calls;
    for (const std::string& line : lines) {
        nlohmann::json call = nlohmann::json::parse(line);
        if (call.value("class", "") != "com.quorvel.glass.lucento.ScreenRecordWindow") continue;
        std::string text = call.value("java", "") == "new" ? "new" : call.value("method", "");
        if (call.contains("result") && text != "updateTexture") text += "=" + call["result"].dump();
        if (calls.empty() || calls.back() != text) calls.push_back(text);  // runs of refreshes as one
    }
    // The turn reads the new size for the layout; the next refresh remakes the texture at it.
    const std::vector<std::string> expected{"new",           "openWindow",     "getWidth=1080",  "getHeight=2400",
                                            "updateTexture", "getWidth=1080",  "getHeight=2400", "updateTexture",
                                            "getWidth=2400", "getHeight=1080", "getWidth=2400",  "getHeight=1080",
                                            "updateTexture", "closeWindow"};
    EXPECT_EQ(calls, expected) << Errors();
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first.find(R"("id":35)"), std::string::npos) << "closed: " << reports[0].first;
}

// A media card named by voice opens its address in the single web view
// under a new window id; the ray and the phone's touches reach the page as
// touch events and a tap, the back key goes back in the page, and the
// phone's close request for that window leaves the view.
TEST_F(HostPhoneTest, TheCinemaPageTakesTheRayAndTheTouchesAndLeavesOnThePhonesClose) {
    // The recommend page names its cards once the cloud has answered, in real time: frames enough for it.
    const auto lines = Run("+10 enter 1\n+3000 say open Harbour Lights\n+60 ?views\n+5 aim WebBrowserNode\n"
                           "+3 touch Began\n+1 touch Moved\n+1 touch Ended\n+1 touch none\n"
                           "+2 key JoystickButton0 down\n+1 key JoystickButton0 up\n+5 key Escape down\n"
                           "+1 key Escape up\n+10 webclose\n+30 ?views\n",
                           3300);
    constexpr const char* kWeb = "com.quorvel.glass.lucento.WebBrowser";
    const auto loads = Calls(lines, "loadUrl", kWeb);
    ASSERT_EQ(loads.size(), 1u) << Errors();
    EXPECT_EQ(loads[0]["args"][0], "https://cinema.quorvel.example/play/2201");
    EXPECT_EQ(loads[0]["args"][1].get<std::string>().size(), 36u);
    std::vector<int> actions;
    for (const nlohmann::json& call : Calls(lines, "TouchEvent", kWeb)) actions.push_back(call["args"][2].get<int>());
    EXPECT_EQ(actions, (std::vector<int>{0, 10000, 3}));
    EXPECT_EQ(Calls(lines, "clickEvent", kWeb).size(), 1u);
    EXPECT_EQ(Calls(lines, "sendBackEvent", kWeb).size(), 1u);
    EXPECT_EQ(Calls(lines, "closeWindow", kWeb).size(), 1u);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].first.find(R"({"id":19,"class":"WebBrowserView"})"), std::string::npos) << reports[0].first;
    EXPECT_EQ(reports[1].first.find(R"("id":19)"), std::string::npos) << "closed: " << reports[1].first;
}

// The dock's browser button opens the browser screen with one window frame;
// in 3DoF mode the phone's ray rests on it (on the favourites page it hosts),
// and the report names what it rests on, which no view of the manager holds,
// by its scene path.
TEST_F(HostPhoneTest, TheRayOnABrowserFrameIsReportedByItsScenePath) {
    const auto lines = Run("+30 aim PnlMain/DOCK/BtnList/BtnWebBrowser\n"
                           "+2 touch Began\n"
                           "+1 touch Ended\n"
                           "gesture 1 SimpleTap\n"
                           "+1 touch none\n"
                           "+30 {\"type\":\"3DOF_CHANGE_EVENT\",\"data\":{\"open\":true}}\n"
                           "+60 aim PnlMain/BG/UseButton\n"
                           "+2 touch Began\n"
                           "+1 touch Ended\n"
                           "gesture 1 SimpleTap\n"
                           "+1 touch none\n"
                           "+60 ?views\n",
                           260);
    const auto reports = Reports(lines);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].first.find(R"({"id":46,"class":"WebBrowserGroupView"})"), std::string::npos)
        << reports[0].first;
    EXPECT_EQ(
        reports[0].second["pointer"]["over"],
        nlohmann::json::parse(
            R"({"path":"CanvasRoot/WindowUI/SubWebGroupView(Clone)/CenterCanvas/BrowserFavoritesView(Clone)/PnlMain/ListContainer"})"))
        << reports[0].second;
}

}  // namespace
}  // namespace NimboHost
