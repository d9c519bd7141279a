/*
 * Runs the host inside the test process over short scripts and checks what it prints, logs, saves
 * and returns. Script writes the lines to a file and gives the options for a run; the host then
 * plays them frame by frame and writes JSON lines into a string stream, which Lines and
 * LinesStartingWith take apart. Listeners on the event bus and small components put into the scene
 * watch what the output does not show. A run leaves the persistent data path at its own data
 * folder, so a test that calls Script again after a run puts the old path back first. The first
 * test stands apart: it only parses argument lists.
 */
#include "Host.h"
#include "HostRunTest.h"
#include "ScriptReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/StandaloneInputModule.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/files/FileManager.h"
#include "framework/tables/TableModule.h"
#include "platform/save/SaveSystem.h"
#include "settings/demo/DemoModeManager.h"
#include "settings/guide/GuideModule.h"
#include "shell/apps/InstallAppController.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/input/SystemInputField.h"
#include "ui/keyboard/TouchInputField.h"

namespace NimboHost {
namespace {

// Parses a table of argument lists. A rejected list must give no options and a non-empty error,
// and its other columns are not looked at; an accepted one must match in all five fields.
TEST(HostOptions, ReadsItsFlags) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::optional<long> frames;
        std::string data;
        bool help;
        // The last two members have defaults, so rows that do not concern the script or the
        // package can leave them out.
        std::optional<std::string> script = std::nullopt;
        std::string package = kBuiltPackageFolder;
    };
    const std::string fallback = DefaultDataFolder();
    // A count of 0 is accepted while -3 and 12x are refused: the text must be a whole number from
    // zero up with nothing after it. An option that takes a value is refused when the value is
    // absent, and the paths are refused when they are empty.
    const Case cases[] = {
        {{}, true, std::nullopt, fallback, false},
        {{"--frames", "120"}, true, 120, fallback, false},
        {{"--data", "/tmp/x", "--frames", "0"}, true, 0, "/tmp/x", false},
        {{"--help"}, true, std::nullopt, fallback, true},
        {{"--frames"}, false, std::nullopt, "", false},
        {{"--frames", "12x"}, false, std::nullopt, "", false},
        {{"--frames", "-3"}, false, std::nullopt, "", false},
        {{"--data", ""}, false, std::nullopt, "", false},
        {{"--bogus"}, false, std::nullopt, "", false},
        {{"--script", "a.txt", "--frames", "3"}, true, 3, fallback, false, "a.txt"},
        {{"--script"}, false, std::nullopt, "", false},
        {{"--script", ""}, false, std::nullopt, "", false},
        {{"--package", "/tmp/pkg"}, true, std::nullopt, fallback, false, std::nullopt, "/tmp/pkg"},
        {{"--package"}, false, std::nullopt, "", false},
        {{"--package", ""}, false, std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto options = ParseHostOptions(c.args, error);
        // The reads through options further down need a value, so a mismatch has to stop the test
        // here. The first argument names the failing row, and the empty list has none to name.
        ASSERT_EQ(options.has_value(), c.ok) << (c.args.empty() ? "" : c.args.front());
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->frames, c.frames);
        EXPECT_EQ(options->dataFolder, c.data);
        EXPECT_EQ(options->help, c.help);
        EXPECT_EQ(options->script, c.script);
        EXPECT_EQ(options->packageFolder, c.package);
    }
}

// Counts two engine events through one handler. The same listener is registered under both keys,
// so the key tells them apart; a call for another key would count nothing.
struct UpdateCounter {
    int updates = 0;
    int quits = 0;
    void OnEvent(int key, const Engine::ObjectArray&) {
        if (key == static_cast<int>(VadevFramework::EngineEventID::ON_UPDATE)) ++updates;
        if (key == static_cast<int>(VadevFramework::EngineEventID::ON_APPLICATION_QUIT)) ++quits;
    }
};

// Gives the tests their script files, a data folder in which the tour is done, and the reading of
// the output. The base class puts the process-wide state back between tests.
class HostTest : public HostRunTest {
protected:
    // Options for a run of `frames` frames over a script with these lines.
    HostOptions Script(const std::string& lines, long frames) {
        // The script and the run's data folder both go under the current persistent data path.
        // After a run that path is the run's own data folder, so a second call in one test would
        // nest its files in there unless the old path is put back first.
        const std::string folder = Engine::Application::persistentDataPath();
        // The file is named after the test, so a second call in the same test overwrites the first
        // script. That has to wait until the run reading it has ended.
        const std::string file = folder + "/script-" + testing::UnitTest::GetInstance()->current_test_info()->name();
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before a run opens it.
        std::ofstream(file) << lines;
        HostOptions options;
        options.dataFolder = folder + "/host";
        options.frames = frames;
        options.script = file;
        return options;
    }

    // The guided tour counts as finished in the run's data folder.
    static void FinishTour(const HostOptions& options) {
        // The save goes where the persistent data path points at that moment, so the path names
        // the run's folder just for the save. The folder has to be made before it, and the path
        // goes back after it so that the rest of the test works where it did.
        const std::string previous = Engine::Application::persistentDataPath();
        std::filesystem::create_directories(options.dataFolder);
        Engine::Application::SetPersistentDataPath(options.dataFolder);
        Platform::SaveSystem::Instance().Save(Nimbo::GuideModule::kFinishGuideKey, 1);
        Engine::Application::SetPersistentDataPath(previous);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        // Splits on newlines. An output that ends in a newline gives no empty last line, and an
        // empty output gives no lines.
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }
    // The output's lines that start with `start`, in order.
    static std::vector<std::string> LinesStartingWith(const std::string& text, std::string_view start) {
        // Nothing found gives an empty list, so a test asserts the size before it indexes the
        // result.
        std::vector<std::string> found;
        for (const std::string& line : Lines(text))
            if (line.starts_with(start)) found.push_back(line);
        return found;
    }
};

// The shipped tour's first screen, its video, as a fresh data folder starts.
constexpr const char* kTourVideo = R"({"views":{"stack":[[11]],"active":[{"id":11,"class":"GuideVideoView"}]}})";

// The tour is marked as finished, so the run starts at the home. The answer is looked for as a
// whole line; its argument is a JSON message held in a JSON string, hence the escaped quotes in
// the expected text.
TEST_F(HostTest, AnswersTheHomeKeyAndPrintsEachCallAsAJsonLine) {
    std::ostringstream output;
    HostOptions options = Script("{\"type\":\"HOME\"}\n", 30);
    FinishTour(options);
    EXPECT_EQ(Host(options, output).Run(), 0);
    auto lines = Lines(output.str());
    // The start-up's later calls (the voice words once the tables are read) may follow.
    const std::string answer =
        R"({"java":"static","class":"com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager",)"
        R"("method":"onOrrinMessageReceive","args":["{\"type\":\"HOME_RECEIVE\"}"]})";
    auto found = std::find(lines.begin(), lines.end(), answer);
    // The search for the usage event starts one past this line, which checks the order as well.
    // That needs a valid position, so the test stops here when the answer is absent.
    ASSERT_NE(found, lines.end());
    // The home's own calls (the dock's start) come between the answer and the usage event.
    EXPECT_NE(std::find(found + 1, lines.end(), R"({"analytics":"event","args":["Touch_Pad","HOME"]})"), lines.end());
    // accept tests the syntax without throwing, so a broken line is reported with its text and the
    // others are still checked.
    for (const auto& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

// A fresh data folder takes the tour's road, as the shipped configuration
// switches the tour on (its first guide starts); the home key leaves it, and the next start asks the
// Android side for its start scene and shows the home.
TEST_F(HostTest, RunsTheWholeStartUpOnTheToursRoadAndThenTheHomes) {
    auto views = [](const std::string& text) { return LinesStartingWith(text, R"({"views")"); };
    auto asksForTheScene = [](const std::string& text) {
        return text.find(R"("method":"getSceneJson")") != std::string::npos;
    };
    // The run moves the persistent data path to its data folder. The old path is kept for the
    // second script, which Script writes under the current one.
    const std::string previous = Engine::Application::persistentDataPath();
    // The key and both queries have no delay and fall in one frame, so the second query must
    // already show the home: the change of views cannot wait for a later frame.
    HostOptions first = Script("?views\n{\"type\":\"HOME\"}\n?views\n", 30);
    NimboTest::TempFolder fresh;
    // A data folder in which nothing was saved makes this a first start. The temporary folder has
    // to last to the end of the test, as the second run uses it too.
    first.dataFolder = fresh.File("data");
    std::ostringstream output;
    {
        // The block ends the capture before the second run, so the log lines checked are those of
        // the first run alone.
        NimboTest::LogCapture log;
        EXPECT_EQ(Host(first, output).Run(), 0);
        EXPECT_TRUE(log.Contains("#Guide Start:1")) << "the shipped tour's first guide starts on a first start";
        EXPECT_TRUE(log.Contains("AppEntry.LaterEntry: OnlineVoiceLogic.Initialized"));
    }
    EXPECT_FALSE(asksForTheScene(output.str()));
    const std::string home =
        R"({"views":{"stack":[[24,0]],"active":[{"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"}]}})";
    EXPECT_EQ(views(output.str()), (std::vector<std::string>{kTourVideo, home}));

    Engine::Application::SetPersistentDataPath(previous);
    HostOptions second = first;
    // Only the script's path is taken from the new options. The data folder stays the first run's,
    // so this start finds the tour already left, and the count stays at 30 frames; the 10 given
    // here has no effect.
    second.script = Script("?views\n", 10).script;
    std::ostringstream again;
    EXPECT_EQ(Host(second, again).Run(), 0);
    EXPECT_TRUE(asksForTheScene(again.str()));
    EXPECT_EQ(views(again.str()), std::vector<std::string>{home});
    Engine::Application::SetPersistentDataPath(previous);
}

// The shipped tour walked to its end on a fresh data folder: the video
// through the video plugin, the stars picked, the two-finger swipe, the
// three-finger instruction, the button tapped; then the desktop, with
// "FinishGuide" saved. A run stopped earlier starts the tour again.
TEST_F(HostTest, WalksTheShippedTourToTheDesktop) {
    // The file manager is made before the platform changes to Android; this order keeps the
    // package read as a plain folder.
    VadevFramework::FileManager::Instance();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // One tap takes four frames: two before the touch begins, one until it ends, the gesture in
    // that same frame, and one more until no touch is left. It lands where the pointer was aimed
    // before it.
    const std::string tap = "+2 touch Began\n+1 touch Ended\ngesture 1 SimpleTap\n+1 touch none\n";
    // The waits add up to 1800 frames: 600 until the stars are up, 16 for three taps and the gaps
    // between them, 200, 60, 520, 4 for the last tap and 400. The run's 2600 frames leave 800 to
    // spare. The three swipes have no delay between them and come in one frame.
    const std::string walk = "+600 ?views\n"
                             "aim PnlMain/Star1\n" +
                             tap + "+2 aim PnlMain/Star3\n" + tap + "+2 aim PnlMain/Star2\n" + tap +
                             "+200 ?views\n"
                             "+60 gesture 2 Swipe Up 0 0 0 100\ngesture 2 Swipe Up 0 0 0 100\n"
                             "gesture 2 Swipe Up 0 0 0 100\n"
                             "+520 ?views\n"
                             "aim PnlMain/Btn\n" +
                             tap + "+400 ?views\n";
    auto views = [](const std::string& text) { return LinesStartingWith(text, R"({"views")"); };
    const std::string previous = Engine::Application::persistentDataPath();
    NimboTest::TempFolder fresh;
    // This run ends in the midst of the tour: the walk finds the stars on screen after 600 frames,
    // and this one stops at 710. Its output is not looked at; what counts is the state it leaves
    // in the data folder.
    HostOptions stopped = Script("+700 ?views\n", 710);
    stopped.dataFolder = fresh.File("data");
    std::ostringstream early;
    EXPECT_EQ(Host(stopped, early).Run(), 0);
    Engine::Application::SetPersistentDataPath(previous);

    // Stands for the end of one process and the start of the next. It also puts the platform back,
    // so Android has to be set again before the second run.
    Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    HostOptions run = Script(walk, 2600);
    // The same data folder, so the second run meets whatever the stopped one saved.
    run.dataFolder = stopped.dataFolder;
    std::ostringstream output;
    EXPECT_EQ(Host(run, output).Run(), 0);
    // Has to be read before the path is put back, as the save lies in the run's data folder. The
    // default of -1 sets a missing key apart from the saved 1.
    EXPECT_EQ(Platform::SaveSystem::Instance().Load<int>(Nimbo::GuideModule::kFinishGuideKey, -1), 1);
    Engine::Application::SetPersistentDataPath(previous);
    const std::string subtitle = R"({"id":13,"class":"GuideSubTitleView"})";
    EXPECT_EQ(
        views(output.str()),
        (std::vector<std::string>{
            R"({"views":{"stack":[[13],[12]],"active":[)" + subtitle + R"(,{"id":12,"class":"GuideClickView"}]}})",
            R"({"views":{"stack":[[13],[15]],"active":[)" + subtitle +
                R"(,{"id":15,"class":"GuideTwoFingerSwipeView"}]}})",
            R"({"views":{"stack":[[13],[40]],"active":[)" + subtitle + R"(,{"id":40,"class":"GuideClickBtnView"}]}})",
            R"({"views":{"stack":[[24,0]],"active":[{"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"}]}})"}))
        << "the stopped run's progress was cleared: the tour ran from its video again";
    // The first two fragments are the start of the load call and the end of the video's path; what
    // lies between them is left open, so the check holds wherever the package is.
    for (const char* call : {R"("method":"loadVideo","args":[")", R"(/Guide/GuideTour.mp4")",
                             R"("method":"setAudioTrack","args":[0])", R"("method":"stop")"})
        EXPECT_NE(output.str().find(call), std::string::npos) << call;
}

// Command 3 from the assistant runs the tour again over a finished one; the
// back key leaves it for the home it was run from, and the home key too.
TEST_F(HostTest, TheAssistantRunsTheTourAgainAndBackOrHomeLeavesIt) {
    const std::string restart =
        R"({"type":"SKILL_CONTROL_APP","data":{"controlType":"open_scene","controlKey":"RestartGuide"}})";
    // Each command or key is given 30 frames before the views are asked for. The one that follows
    // a query has no delay, so it runs in the query's frame but after it. The last query comes 150
    // frames in, and the run has 200.
    const std::string script = "+30 " + restart + "\n+30 ?views\n{\"type\":\"BACK\"}\n+30 ?views\n" + restart +
                               "\n+30 ?views\n{\"type\":\"HOME\"}\n+30 ?views\n";
    HostOptions options = Script(script, 200);
    FinishTour(options);
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 0);
    const std::vector<std::string> views = LinesStartingWith(output.str(), R"({"views")");
    // The tour is a second entry above the home's. On a fresh data folder it is alone in the
    // stack; here there is a home below it to go back to.
    const std::string tour = R"({"views":{"stack":[[24,0],[11]],"active":[{"id":11,"class":"GuideVideoView"}]}})";
    const std::string home =
        R"({"views":{"stack":[[24,0]],"active":[{"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"}]}})";
    EXPECT_EQ(views, (std::vector<std::string>{tour, home, tour, home}));
}

// The host as on the phone (the Java side is the phone's; the package stays
// a folder), started with the simulated phone's sample apps.
TEST_F(HostTest, KeepsTheInstalledAppsCurrentThroughTheAndroidSidesMessages) {
    VadevFramework::FileManager::Instance();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The data of ADD_APPINFO is JSON packed in a string and so escaped once more, while
    // PACKAGE_UPDATE carries an object. There mFlag decides: false takes the app out of the list,
    // true asks the phone for a fresh record. APPLIST_INIT_FINISH comes twice and must lead to one
    // list request.
    const std::string script =
        "{\"type\":\"APPLIST_INIT_FINISH\"}\n"
        "+5 {\"type\":\"APPLIST_INIT_FINISH\"}\n"
        "+5 {\"type\":\"ADD_APPINFO\",\"data\":\"{\\\"packageName\\\":\\\"com.example.chess\\\",\\\"appFamily\\\":0,"
        "\\\"versionCode\\\":3}\"}\n"
        "+5 {\"type\":\"PACKAGE_UPDATE\",\"data\":{\"mPackageName\":\"com.example.notes\",\"mFlag\":false}}\n"
        "+5 {\"type\":\"PACKAGE_UPDATE\",\"data\":{\"mPackageName\":\"com.example.music\",\"mFlag\":true}}\n";
    std::ostringstream output;
    const int code = Host(Script(script, 40), output).Run();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(code, 0);

    int listRequests = 0;
    std::vector<std::string> recordRequests;
    for (const std::string& line : Lines(output.str())) {
        // parse throws on a line that is not JSON, which fails the test, so the whole output is
        // checked on the way.
        auto call = nlohmann::json::parse(line);
        if (call.value("class", "") != Nimbo::InstallAppController::kAppManagerClass) continue;
        if (call.value("method", "") == "getAppList") ++listRequests;
        if (call.value("method", "") == "addAppInfo") recordRequests.push_back(call["args"][0]);
        if (call.value("field", "") == "isInitFinish") {
            // The default is true, so a record without a result fails here just as one with true
            // does.
            EXPECT_EQ(call.value("result", true), false) << line;
        }
    }
    EXPECT_EQ(listRequests, 1) << output.str();
    EXPECT_EQ(recordRequests, std::vector<std::string>{"com.example.music"});

    // The controller is a process-wide instance and still has its list after the run. The base
    // class resets it between tests.
    const Nimbo::AppList* apps = Nimbo::InstallAppController::Instance().AppModelList();
    ASSERT_TRUE(apps);
    std::string packages;
    for (const auto& app : *apps) packages += app->packageName + " ";
    EXPECT_EQ(packages,
              "com.quorvel.xr.spacegallery com.quorvel.xr.starfield com.quorvel.glass.mobileapp com.android.settings "
              "com.example.music com.example.chess ")
        << "the sample list, notes removed, chess added, music's fresh record in its place";
    // The 3 was sent in the message itself. PACKAGE_UPDATE names no version, so the 71 comes from
    // the phone's own record.
    EXPECT_EQ(Nimbo::InstallAppController::Instance().GetAppVersionCode("com.example.chess"), 3);
    EXPECT_EQ(Nimbo::InstallAppController::Instance().GetAppVersionCode("com.example.music"), 71);
}

// Notes the frame of each call instead of a bare count, so a test can check when a key arrived as
// well as how often.
struct BackCounter {
    std::vector<int> frames;
    void OnEvent(int, const Engine::ObjectArray&) { frames.push_back(Engine::Time::frameCount()); }
};

TEST_F(HostTest, DeliversEachLineAfterItsDelayAndSkipsBadLines) {
    auto& bus = VadevFramework::EventSystemManager::Instance();
    BackCounter counter;
    // The listener is bound to the address of a local, and the bus outlives the test, so it has to
    // be unregistered before the counter goes.
    auto listener = VadevFramework::OnEvent::Bind<&BackCounter::OnEvent>(&counter);
    bus.Register(VadevFramework::AndroidEventID::BackBtnDown, listener);
    NimboTest::LogCapture log;
    std::ostringstream output;
    const std::string script = "# back twice, then once more later\n"
                               "{\"type\":\"BACK\"}\n"
                               "{\"type\":\"BACK\"}\n"
                               "+5 {\"type\":\"BACK\"}\n"
                               "+oops {\"type\":\"BACK\"}\n"
                               "+3\n"
                               "not json\n"
                               "+1 {\"type\":\"BACK\"}\n";
    EXPECT_EQ(Host(Script(script, 20), output).Run(), 0);
    bus.UnRegister(VadevFramework::AndroidEventID::BackBtnDown, listener);
    EXPECT_EQ(counter.frames, (std::vector<int>{1, 1, 6, 10}));
    EXPECT_TRUE(
        log.Contains("nimbo: script line 5 skipped: a delay is \"+\" and a whole number of frames, then a blank"));
    // The n could begin the word null, but the o after it cannot go on with it, so the error is at
    // byte 2.
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:MessageEnumRule Func:Match Info:a message is not JSON (error at byte 2)"));
}

// The home's view calls as a run shows them from outside. (Which words the
// recogniser knows depends on when the worker has read the tables, so the
// words said here are ones it never knows; the voice tests say real ones.)
TEST_F(HostTest, ViewsLinesShowTheStackAndSaidWordsReachTheRecogniser) {
    std::ostringstream output;
    const std::string script = "?views\n"
                               "{\"type\":\"HOME\"}\n"
                               "?views\n"
                               "+3 say nothing known\n";
    NimboTest::LogCapture log;
    EXPECT_EQ(Host(Script(script, 10), output).Run(), 0);
    const std::vector<std::string> views = LinesStartingWith(output.str(), R"({"views")");
    EXPECT_EQ(
        views,
        (std::vector<std::string>{
            kTourVideo,
            R"({"views":{"stack":[[24,0]],"active":[{"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"}]}})"}))
        << "the desktop and the status bar";
    // A Java object among the arguments is printed by its class name, as the activity is here.
    const std::string partnerCheck =
        R"({"java":"static","class":"com.quorvel.glass.mobileapp.lib.util.AppUtils","method":"isAppInstalled",)"
        R"("args":[{"object":"android.app.Activity"},"com.iqiyi.ivrcinema.quorvel"],"result":false})";
    EXPECT_TRUE(output.str().find(partnerCheck) != std::string::npos) << "the dock asks for the partner app";
    EXPECT_TRUE(log.Contains("the recogniser knows no word \"nothing known\""));
}

TEST_F(HostTest, TheGlobalVolumeWordsSetTheVolumeWithinZeroAndOne) {
    // The phone's volume is 8 of 15: the third step up is cut at 1, and so is the fourth.
    const std::string script = "+60 say volume up\n"
                               "+3 say volume up\n"
                               "+3 say volume up\n"
                               "+3 say volume up\n"
                               "+3 say unmute\n"
                               "+3 say mute\n"
                               "+3 say unmute\n"
                               "+3 say volume down\n"
                               "+3\n";
    std::ostringstream output;
    EXPECT_EQ(Host(Script(script, 100), output).Run(), 0);
    // Volume calls and voice usage events go into one list in output order, so every volume stands
    // before the word that set it. From 8/15, or 0.533, a step of 0.2 gives 0.733 and then 0.933;
    // the next sum, 1.133, is cut to 1. The unmute said before the mute leaves neither a volume
    // nor an event.
    std::vector<std::string> seen;
    for (const std::string& line : Lines(output.str())) {
        const nlohmann::json record = nlohmann::json::parse(line);
        // Rounded to thousandths, so that fractions can be compared as exact text: 0.7333 becomes
        // 733.
        if (record.value("method", "") == "setVolume")
            seen.push_back(std::to_string(std::lround(record["args"][0].get<double>() * 1000)));
        else if (line.find("Nimbo_Voice") != std::string::npos)
            seen.push_back(record["args"][1].get<std::string>());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"733", "Volume_Up", "933", "Volume_Up", "1000", "Volume_Up", "1000",
                                              "Volume_Up", "0", "Volume_Mute", "1000", "Volume_UnMute", "867",
                                              "Volume_Down"}))
        << "volumes in thousandths; unmute before a mute does nothing";
}

TEST_F(HostTest, TheAssistantsMessagesReachTheAndroidSideClampedAndABadOneIsSkipped) {
    std::ostringstream output;
    // The five lines have no delays, so they are handled in order within one frame. The value 150
    // goes out as 1.0. The text "loud" is no integer, so that message gives a log line and no
    // call, and the ones after it still go through.
    const std::string script = R"({"type":"VOICE_ONLINE","data":{"event":"setVolume","value":150}})"
                               "\n"
                               R"({"type":"VOICE_ONLINE","data":{"event":"setVolume","value":"loud"}})"
                               "\n"
                               R"({"type":"VOICE_ONLINE","data":{"event":"kugouLogin","url":"https://k/a"}})"
                               "\n"
                               R"({"type":"SKILL_CONTROL_APP","data":{"controlType":"open_app","controlKey":"com.x"}})"
                               "\n"
                               "player end\n";
    NimboTest::LogCapture log;
    EXPECT_EQ(Host(Script(script, 10), output).Run(), 0);
    std::vector<std::string> calls;
    // The text is kept from the method on, which leaves the class out of the comparison.
    for (const std::string& line : Lines(output.str()))
        for (const char* method : {"\"setVolume\"", "\"jumpSkillOauthPage\"", "\"openTmxApp\""})
            if (line.find(method) != std::string::npos) calls.push_back(line.substr(line.find("\"method\"")));
    EXPECT_EQ(calls, (std::vector<std::string>{R"("method":"setVolume","args":[1.0]})",
                                               R"("method":"jumpSkillOauthPage","args":["https://k/a"]})",
                                               R"("method":"openTmxApp","args":["com.x",null]})"}));
    EXPECT_TRUE(log.Contains(R"(Info:VOICE_ONLINE failed: field "value" is not an integer)"));
    EXPECT_TRUE(log.Contains("no media player is playing"));
}

TEST_F(HostTest, ThePhones3DofSwitchShowsThePromptThenClosesItAndTheTouchPadLinesAreTaken) {
    std::ostringstream output;
    const std::string script = R"({"type":"3DOF_CHANGE_EVENT","data":{"open":true}})"
                               "\n"
                               "+1 gesture 1 TouchStart\n"
                               "+1 gesture 1 TouchDown 0 0 30 10\n"
                               "+1 gesture 1 SimpleTap\n"
                               "key JoystickButton0 down\n"
                               "+1 key JoystickButton0 up\n"
                               "axis Horizontal 0.5\n"
                               "+1 axis Horizontal 0\n"
                               "sensor 0 0 0.2 0.98\n"
                               R"(+1 {"type":"3DOF_CHANGE_EVENT","data":{"open":true}})"
                               "\n";
    NimboTest::LogCapture log;
    EXPECT_EQ(Host(Script(script, 12), output).Run(), 0);
    // Two kinds of record go into one list in output order: the usage event of a switch, and the
    // call that tells the phone the mode.
    std::vector<std::string> seen;
    for (const std::string& line : Lines(output.str())) {
        if (line.find("3Dof_Open") != std::string::npos) seen.push_back("usage 3Dof_Open");
        if (line.find("\"change3Dof\"") != std::string::npos) seen.push_back(line.substr(line.find("\"method\"")));
    }
    // The saved mode at start-up (off); the prompt (whose screen also tells the phone 3DoF is
    // off while it asks); then the prompt closed by the second switch, 3DoF still off.
    const std::string off = R"("method":"change3Dof","args":[false]})";
    // Both usage records must be there before the search further down, which looks past the first
    // and then steps back one from the second.
    ASSERT_EQ(std::count(seen.begin(), seen.end(), "usage 3Dof_Open"), 2);
    EXPECT_EQ(seen.front(), off);
    // With the usage event as the last record, no change of the mode follows the second switch.
    EXPECT_EQ(seen.back(), "usage 3Dof_Open");
    auto secondUsage =
        std::find(std::find(seen.begin(), seen.end(), "usage 3Dof_Open") + 1, seen.end(), "usage 3Dof_Open");
    EXPECT_EQ(*(secondUsage - 1), off);
    for (const std::string& call : seen) {
        if (call != "usage 3Dof_Open") {
            EXPECT_EQ(call, off);
        }
    }
    // No script line was refused. The sensor line was understood too, but found no running sensor
    // to go to, which has a message of its own.
    EXPECT_FALSE(log.Contains("skipped"));
    EXPECT_TRUE(log.Contains("the motion sensor is not running"));
}

TEST_F(HostTest, EscapeHeldOverFramesIsOneBackKeyWhenItIsLetGo) {
    auto& bus = VadevFramework::EventSystemManager::Instance();
    BackCounter counter;
    auto listener = VadevFramework::OnEvent::Bind<&BackCounter::OnEvent>(&counter);
    bus.Register(VadevFramework::AndroidEventID::BackBtnDown, listener);
    NimboTest::LogCapture log;
    std::ostringstream output;
    // The key goes down in frame 1 and up four frames later. The single back key is counted in
    // frame 5, so holding it sends nothing. The third line names a state the host does not take;
    // it is reported and moves no key.
    EXPECT_EQ(Host(Script("key Escape down\n+4 key Escape up\nkey Escape sideways\n", 10), output).Run(), 0);
    bus.UnRegister(VadevFramework::AndroidEventID::BackBtnDown, listener);
    EXPECT_EQ(counter.frames, (std::vector<int>{5}));
    EXPECT_TRUE(log.Contains("nimbo: script line 3 skipped: an input line is"));
}

TEST_F(HostTest, StartsAnalyticsWithTheKeyOfTheShippedConfiguration) {
    std::ostringstream output;
    EXPECT_EQ(Host(Script("", 2), output).Run(), 0);
    // The first analytics line; calls an earlier test's run left queued may come before it.
    const auto lines = Lines(output.str());
    const auto analytics = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.starts_with(R"({"analytics")"); });
    ASSERT_NE(analytics, lines.end());
    // The blank after Overseas belongs to the expected text.
    EXPECT_EQ(*analytics, R"({"analytics":"start","args":["nimbo-host","Overseas "]})");
}

TEST_F(HostTest, ASceneRequestReachesTheSceneRequestModel) {
    NimboTest::LogCapture log;
    std::ostringstream output;
    const std::string script =
        R"({"type":"OPEN_SCENE_EVENT","data":{"scene":"FantasySpace","param":{"k":"v"},"callback":{}}})"
        "\n";
    EXPECT_EQ(Host(Script(script, 5), output).Run(), 0);
    // The two messages tell how far the request came: without a model it would stop at the first,
    // and only a request that got past the model can meet the second.
    EXPECT_FALSE(log.Contains("no scene request model is registered"));
    EXPECT_TRUE(log.Contains("Info:OPEN_SCENE_EVENT failed: no command is registered under 4"))
        << "the request was stored and went on to its command";
}

// Makes a text field typed into through the keyboard handler on its first
// frame (once start-up has registered the handler) and opens its keyboard.
class FieldOpener : public Engine::MonoBehaviour {
public:
    // The test sets both pointers after adding the component and before the run. They must stay
    // valid through the run, as the actions added in Start write through them.
    std::string* text = nullptr;
    std::string* completed = nullptr;

protected:
    void Start() override {
        // A scene loaded during start-up would otherwise destroy this object, and the label and
        // the field with it.
        Engine::Object::DontDestroyOnLoad(gameObject());
        Engine::GameObject* labelObject = Engine::GameObject::Create<Engine::RectTransform>("Label");
        labelObject->transform()->SetParent(transform(), false);
        auto* label = labelObject->AddComponent<Engine::Text>();
        auto* field = gameObject()->AddComponent<VadevFramework::SystemInputField>();
        field->SetTextComponent(label);
        field->onValueChanged().AddListener([this](const std::string& value) { *text = value; });
        auto* touch = gameObject()->AddComponent<VadevFramework::TouchInputField>();
        // The field and its label are set before the keyboard is shown. The request then carries
        // the field's state, here an empty text and index 0.
        touch->m_InputField = Engine::Ref<VadevFramework::SystemInputField>(field);
        touch->m_TextComp = Engine::Ref<Engine::Text>(label);
        touch->SetCompleteAction([this](const std::string& value) { *completed = value; });
        touch->ShowKeyBoard();
    }
};

TEST_F(HostTest, InputStringLinesTypeIntoTheFieldThatOpenedThePhonesKeyboard) {
    std::string text;
    std::string completed;
    // Adding the component does not run its Start; that waits for the host's frames, so the
    // pointers can still be set on the lines below.
    auto* opener = Engine::GameObject::Create<Engine::RectTransform>("Field")->AddComponent<FieldOpener>();
    opener->text = &text;
    opener->completed = &completed;
    NimboTest::LogCapture log;
    std::ostringstream output;
    // INPUT_STRING carries the whole text so far, not just what was added. Its mIndex is the
    // length here: say "hi" has 8 characters, and a blank with the three after it makes 12. The
    // quotes and the backslash check that such characters come through the JSON unchanged.
    const std::string script =
        "+3 {\"type\":\"INPUT_STRING\",\"data\":{\"mText\":\"say \\\"hi\\\"\",\"mIndex\":8,\"mFlag\":true}}\n"
        "+1 {\"type\":\"INPUT_STRING\",\"data\":{\"mText\":\"say \\\"hi\\\" \\\\o/\",\"mIndex\":12,\"mFlag\":true}}\n"
        "+1 {\"type\":\"INPUT_COMPLETE\",\"data\":{\"mText\":\"say \\\"hi\\\" \\\\o/\",\"mIndex\":12,\"mFlag\":false}}\n";
    EXPECT_EQ(Host(Script(script, 8), output).Run(), 0);
    EXPECT_EQ(text, "say \"hi\" \\o/");
    EXPECT_EQ(completed, "say \"hi\" \\o/");
    // The message is a string argument of the printed call, so its own quotes appear escaped.
    const std::string shown = R"({\"type\":\"SHOW_KEYBOARD\",\"data\":{\"mText\":\"\",\"mIndex\":0,\"mFlag\":true}})";
    EXPECT_NE(output.str().find(shown), std::string::npos) << output.str().substr(0, 2000);
    // What is typed must not reach the log. The piece looked for holds no quote or backslash, so
    // it would be found whether the text was logged plain or escaped.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("o/"), std::string::npos) << line.text;
}

// A focused text field under an event system, made on the first frame.
class FocusedField : public Engine::MonoBehaviour {
public:
    std::string* text = nullptr;

protected:
    void Start() override {
        Engine::Object::DontDestroyOnLoad(gameObject());
        // The event system knows the selected object and the input module drives it with the keys.
        // The field is activated last, once it has its label and its listener.
        gameObject()->AddComponent<Engine::EventSystem>();
        gameObject()->AddComponent<Engine::StandaloneInputModule>();
        Engine::GameObject* labelObject = Engine::GameObject::Create<Engine::RectTransform>("Label");
        labelObject->transform()->SetParent(transform(), false);
        auto* field = gameObject()->AddComponent<VadevFramework::SystemInputField>();
        field->SetTextComponent(labelObject->AddComponent<Engine::Text>());
        field->onValueChanged().AddListener([this](const std::string& value) { *text = value; });
        field->ActivateInputField();
    }
};

TEST_F(HostTest, TypeAndPressLinesEditTheFocusedField) {
    std::string text;
    Engine::GameObject::Create<Engine::RectTransform>("Typing")->AddComponent<FocusedField>()->text = &text;
    NimboTest::LogCapture log;
    std::ostringstream output;
    // Backspace takes off the final d, Home moves the caret to the start, and the > typed in that
    // same frame lands before the h. C3 A9 is one accented letter in UTF-8, so the field must
    // treat two bytes as one character. The blank between the words is typed as well.
    const std::string script = "+3 type h\xC3\xA9llo world\n"
                               "+1 press Backspace\n"
                               "+1 press Home\n"
                               "type >\n";
    EXPECT_EQ(Host(Script(script, 8), output).Run(), 0);
    EXPECT_EQ(text, ">h\xC3\xA9llo worl");
    // Looks for a plain ASCII piece of the text, so the check does not depend on how a log would
    // write the accented letter.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("llo"), std::string::npos) << line.text;
}

TEST_F(HostTest, AScriptThatCannotBeReadEndsTheRunAtOnce) {
    NimboTest::LogCapture log;
    HostOptions options = Script("", 10);
    options.script = options.dataFolder + "/missing.txt";
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 1);
    EXPECT_TRUE(log.Contains("nimbo: cannot read the script " + *options.script));
    // The run has to stop before it prints its first call.
    EXPECT_TRUE(output.str().empty());
}

// Offset 0 of this file stands for address 0 of the process, which is not mapped, so the read
// fails although the open went well. A reader that took the failure for the end of the file would
// play an empty script and return 0.
TEST_F(HostTest, AScriptThatFailsToReadIsAnError) {
    NimboTest::LogCapture log;
    HostOptions options = Script("", 10);
    options.script = "/proc/self/mem";  // opens, then fails to read
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 1);
    EXPECT_TRUE(log.Contains("nimbo: cannot read the script /proc/self/mem: Input/output error"));
}

TEST_F(HostTest, AnOverLongLineIsSkippedAndTheNextOneDelivered) {
    NimboTest::LogCapture log;
    std::ostringstream output;
    // One byte over the limit is enough to be refused. The home key after it shows that reading
    // goes on behind the next newline, with nothing of the long line left over.
    const std::string script = "+1\n" + std::string(ScriptReader::kMaxLineBytes + 1, '{') + "\n{\"type\":\"HOME\"}\n";
    EXPECT_EQ(Host(Script(script, 30), output).Run(), 0);
    // Counted and not just found: one long line gives one message, even if it is read in pieces.
    EXPECT_EQ(log.Count("nimbo: script line 2 skipped: longer than " + std::to_string(ScriptReader::kMaxLineBytes) +
                        " bytes"),
              1u);
    EXPECT_NE(output.str().find("HOME_RECEIVE"), std::string::npos);
}

// The frames run as usual; it is the save at the end that turns the exit status to 1.
TEST_F(HostTest, AFailedQuitSaveIsAnError) {
    NimboTest::LogCapture log;
    HostOptions options = Script("", 5);
    std::filesystem::create_directories(options.dataFolder + "/PlayerPrefs.json");  // no file can replace it
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 1);
    EXPECT_TRUE(log.Contains("nimbo: the preferences could not be saved at quit"));
}

TEST_F(HostTest, ReadsThePackageItIsGiven) {
    NimboTest::LogCapture log;
    HostOptions options = Script("", 30);
    // The first run must end at the missing folder with status 1. The same options then get a
    // package that can be read.
    options.packageFolder = options.dataFolder + "/missing-package";
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 1);
    EXPECT_TRUE(log.Contains("nimbo: the package folder " + options.packageFolder + " is not a folder"));

    // A package whose guide table has one row twice.
    const std::filesystem::path package = Engine::Application::persistentDataPath() + "/package";
    // The extra row goes into a copy, so the built package that the other tests read stays as it
    // is.
    std::filesystem::copy(kBuiltPackageFolder, package, std::filesystem::copy_options::recursive);
    // The guide table already has a row with Id 1, so this adds a second. The temporary stream
    // closes with the statement, before the run reads the file.
    std::ofstream(package / "config/guide.txt", std::ios::app) << "1\tAgain\t\t0\t\n";
    options.packageFolder = package.string();
    // The tables are read on a worker, which the quit does not wait for: this run ends once they are read.
    VadevFramework::TableModule::Reset();
    VadevFramework::TableModule::AddReadFinished([] { Engine::Application::Quit(); });
    // Only an upper limit, as the quit from the callback ends the run. The status is 0: a doubled
    // row is logged and does not make the start fail.
    options.frames = 100000;
    EXPECT_EQ(Host(options, output).Run(), 0);
    EXPECT_TRUE(log.Contains("Invaild,  TDGuideTable Id already exists 1"));
}

TEST_F(HostTest, RunsTheAskedFramesThenQuitsCleanly) {
    auto& bus = VadevFramework::EventSystemManager::Instance();
    UpdateCounter counter;
    auto listener = VadevFramework::OnEvent::Bind<&UpdateCounter::OnEvent>(&counter);
    bus.Register(VadevFramework::EngineEventID::ON_UPDATE, listener);
    bus.Register(VadevFramework::EngineEventID::ON_APPLICATION_QUIT, listener);

    HostOptions options = Script("", 120);
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 0);
    // One update for each frame asked for, and the quit event once, although it was the frame
    // count that ended the run.
    EXPECT_EQ(counter.updates, 120);
    EXPECT_EQ(counter.quits, 1);
    EXPECT_TRUE(std::filesystem::is_directory(options.dataFolder));
    // The path stays at the run's data folder afterwards, which is why tests that go on after a
    // run put the old one back.
    EXPECT_EQ(Engine::Application::persistentDataPath(), options.dataFolder);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder + "/PlayerPrefs.json")) << "preferences are saved at quit";

    // One removal for each key the listener was registered under, while the counter it points to
    // still exists.
    bus.UnRegister(VadevFramework::EngineEventID::ON_UPDATE, listener);
    bus.UnRegister(VadevFramework::EngineEventID::ON_APPLICATION_QUIT, listener);
}

// The home key shows the desktop and the status bar; once the installed
// apps are known, the spoken "open" word of an XR app starts it through the
// Android side (its icon read from the package's folder).
TEST_F(HostTest, TheDesktopOpensAnXRAppByItsSpokenName) {
    const std::string icon = std::string(kBuiltPackageFolder) + "/android/icons/starfield.png";
    // The app list is JSON inside the message's data string, so its quotes are escaped here. The
    // icon's path is put in as it is and must therefore hold no quote or backslash.
    const std::string list = R"([{\"packageName\":\"com.quorvel.xr.starfield\",\"appName\":\"Starfield\",)"
                             R"(\"iconUri\":\")" +
                             icon + R"(\",\"appFamily\":1,\"versionCode\":112}])";
    // The tour is not marked as finished in this test, so the first home key leaves it. The second
    // comes five frames after the app list, and the spoken word three frames after that.
    const std::string script = "{\"type\":\"HOME\"}\n"
                               "+5 {\"type\":\"GET_APPLIST\",\"data\":\"" +
                               list +
                               "\"}\n"
                               "+5 {\"type\":\"HOME\"}\n"
                               "+3 say open Starfield\n"
                               "+10 ?views\n";
    std::ostringstream output;
    EXPECT_EQ(Host(Script(script, 40), output).Run(), 0);
    const auto lines = Lines(output.str());
    const std::string opened =
        R"({"java":"static","class":"com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager",)"
        R"("method":"openTmxApp","args":["com.quorvel.xr.starfield",null]})";
    EXPECT_NE(std::find(lines.begin(), lines.end(), opened), lines.end()) << output.str();
    // Only the active views are compared; the stack is left open.
    EXPECT_NE(output.str().find(R"({"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"})"),
              std::string::npos);
}

TEST_F(HostTest, TheDocksRecommendButtonShowsThePageOfTheLocalCloudWithItsWords) {
    std::ostringstream output;
    // Aims at the button and taps it as on the touch pad. The page comes from the cloud, so the
    // query waits 3000 frames; with the 64 before it, that leaves 36 of the run's 3100.
    const std::string script = "{\"type\":\"HOME\"}\n"
                               "+60 aim PnlMain/DOCK/BtnList/BtnRecommend\n"
                               "+2 touch Began\n"
                               "+1 touch Ended\n"
                               "gesture 1 SimpleTap\n"
                               "+1 touch none\n"
                               "+3000 ?views\n";
    HostOptions options = Script(script, 3100);
    FinishTour(options);
    EXPECT_EQ(Host(options, output).Run(), 0);
    const std::vector<std::string> views = LinesStartingWith(output.str(), R"({"views")");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_NE(views[0].find(R"("active":[{"id":1,"class":"HomeRecommendView"}])"), std::string::npos) << views[0];
    // The words are JSON within a message that is itself a string in the printed line, so their
    // quotes are escaped twice. The first escape puts one backslash before a quote; the second
    // doubles that backslash and adds one for the quote, which makes three.
    for (const char* word : {"page down", "previous page", "open Deep Field", "open Meltwater"})
        EXPECT_NE(output.str().find(std::string(R"(\\\"value\\\": \\\")") + word + R"(\\\")"), std::string::npos)
            << word << " is committed to the recogniser";
}

TEST_F(HostTest, TheDocksStoreButtonShowsTheStoreHomeAndItsTopicCardTheTopic) {
    std::ostringstream output;
    // The joystick button presses what is aimed at, in place of a touch. The waits come to 1266
    // frames, of which 600 follow each press, and the run has 1400.
    const std::string script = "{\"type\":\"HOME\"}\n"
                               "+60 aim PnlMain/DOCK/BtnList/BtnAppStore\n"
                               "+2 key JoystickButton0 down\n"
                               "+1 key JoystickButton0 up\n"
                               "+600 ?views\n"
                               "aim PnlMain/WindowsRoot/TempWindow/ScrollView/Viewport/Content/CardTopic\n"
                               "+2 key JoystickButton0 down\n"
                               "+1 key JoystickButton0 up\n"
                               "+600 ?views\n";
    // The store's answers come over the network in real time while the
    // frames run as fast as they can: the waits leave a loaded machine room.
    HostOptions options = Script(script, 1400);
    FinishTour(options);
    EXPECT_EQ(Host(options, output).Run(), 0);
    const std::vector<std::string> views = LinesStartingWith(output.str(), R"({"views")");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NE(views[0].find(R"("active":[{"id":33,"class":"StoreView"}])"), std::string::npos) << views[0];
    EXPECT_NE(views[1].find(R"("active":[{"id":48,"class":"SpecialTopicView"}])"), std::string::npos) << views[1];
}

// With demo mode on and the flat demo video in the movies folder, 5 s off
// and on again shows the demo screen with its player playing the video in a
// loop; 5 s off again goes back.
TEST_F(HostTest, ThePhonesProximityReportsRunTheDemoInDemoMode) {
    // At 60 frames a second, 5 s are 300 frames, so each wait of 310 passes the limit with ten to
    // spare. The first query comes ten frames after the second report. The next "off" follows in
    // the query's own frame, and the last query comes 310 frames later.
    const std::string script = "{\"type\":\"HOME\"}\n"
                               "+60 {\"type\":\"PSENSOR_ENABLE\",\"data\":{\"enable\":false}}\n"
                               "+310 {\"type\":\"PSENSOR_ENABLE\",\"data\":{\"enable\":true}}\n"
                               "+10 ?views\n"
                               "{\"type\":\"PSENSOR_ENABLE\",\"data\":{\"enable\":false}}\n"
                               "+310 ?views\n";
    HostOptions options = Script(script, 720);
    FinishTour(options);
    std::filesystem::create_directories(options.dataFolder + "/Movies");
    // The content is no real video. The test needs only a file of this name in this folder, and
    // checks what the player reports.
    std::ofstream(options.dataFolder + "/Movies/QuorvelDemoVideo_2D.mp4") << "a video";
    // Set on the shared manager before the run starts. The base class has the switch read again
    // when it resets, so it does not carry over to other tests.
    Nimbo::DemoModeManager::Instance().SetIsDemoModeEnable(true);
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 0);
    const std::vector<std::string> views = LinesStartingWith(output.str(), R"({"views")");
    const std::vector<std::string> players = LinesStartingWith(output.str(), R"({"player")");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0], R"({"views":{"stack":[[24,0],[50]],"active":[{"id":50,"class":"DemoModeView"}]}})");
    // The stack alone shows the way back here; the active views are not compared.
    EXPECT_NE(views[1].find(R"("stack":[[24,0]])"), std::string::npos) << views[1];
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0], R"({"player":{"media":")" + options.dataFolder +
                              R"(/Movies/QuorvelDemoVideo_2D.mp4","playing":true,"muted":false,"loop":true}})");
    // A closed player drops its medium and stops, but keeps its loop setting.
    EXPECT_EQ(players[1], R"({"player":{"media":"","playing":false,"muted":false,"loop":true}})") << "closed";
}

TEST_F(HostTest, ThePictureClarityWordPlaysTheNarrationsClipsInOrder) {
    // The word is said 120 frames after the home key. The rest of the 7200 frames is there for the
    // seventeen clips to play one after another.
    HostOptions options = Script("{\"type\":\"HOME\"}\n+120 say picture clarity\n", 7200);
    FinishTour(options);
    std::ostringstream output;
    EXPECT_EQ(Host(options, output).Run(), 0);
    // The prefix leaves out the run's other sounds, which may come before or between the clips.
    const std::vector<std::string> clips = LinesStartingWith(output.str(), R"({"sound":{"clip":"Clarity)");
    std::vector<std::string> expected;
    // The number has two digits, so 1 gives ClarityEn01 and 17 gives ClarityEn17. Comparing the
    // whole list catches a clip that is absent, doubled or out of order.
    for (int n = 1; n <= 17; ++n)
        expected.push_back(std::string(R"({"sound":{"clip":"ClarityEn)") + (n < 10 ? "0" : "") + std::to_string(n) +
                           R"("}})");
    EXPECT_EQ(clips, expected);
}

}  // namespace
}  // namespace NimboHost
