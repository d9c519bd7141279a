#include "shell/apps/InstallAppController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/files/FileManager.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/android/AndroidUtils.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using Json = nlohmann::json;

std::string AppRecord(const std::string& package, int family, long long version) {
    return Json{{"packageName", package}, {"appName", package}, {"appFamily", family}, {"versionCode", version}}.dump();
}

// A message whose "data" is the JSON text carried as a string, as the Android side sends it.
std::string TwiceEncoded(const std::string& type, const std::string& content) {
    return Json{{"type", type}, {"data", content}}.dump();
}

std::string PackageNames(const AppList* list) {
    if (!list) return "null";
    std::string text;
    for (const auto& model : *list) text += (text.empty() ? "" : " ") + model->packageName;
    return text;
}

class InstallAppControllerTest : public NimboTest::AndroidShellTest {
protected:
    static InstallAppController& Controller() { return InstallAppController::Instance(); }
    // Lets the Android side's answers (posted on its Java thread) arrive.
    void Settle() {
        m_Side.WaitIdle();
        RunFrames(1);
    }
    int CallsOf(const std::string& method) const {
        int count = 0;
        for (const auto& call : m_Side.Calls())
            if (call.className == InstallAppController::kAppManagerClass && call.member == method) ++count;
        return count;
    }
};

// The controller on the phone: the app manager is asked for the list.
class InstallAppControllerOnAndroidTest : public InstallAppControllerTest {
protected:
    void SetUp() override {
        // The package stays a folder: only the Java side is the phone's.
        VadevFramework::FileManager::Instance();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        InstallAppControllerTest::SetUp();
    }
    void TearDown() override {
        InstallAppControllerTest::TearDown();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    }
    // Start-up again, with the app manager finished collecting or not.
    void StartWith(bool finished) {
        Controller().Reset();
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.appListInitFinish = finished; });
        Controller().Initialized();
        Settle();
    }
};

TEST_F(InstallAppControllerOnAndroidTest, BothStartRoadsAskForTheListExactlyOnce) {
    for (bool finished : {true, false}) {
        m_Side.ClearJournal();
        StartWith(finished);
        EXPECT_EQ(CallsOf("getAppList"), finished ? 1 : 0) << finished;
        Deliver(R"({"type":"APPLIST_INIT_FINISH"})");
        Settle();
        Deliver(R"({"type":"APPLIST_INIT_FINISH"})");
        Settle();
        EXPECT_EQ(CallsOf("getAppList"), 1) << finished;
        EXPECT_EQ(CallsOf("isInitFinish"), 1) << finished;
        EXPECT_TRUE(Controller().IsInitFinish());
        EXPECT_EQ(PackageNames(Controller().AppModelList()),
                  "com.quorvel.xr.spacegallery com.quorvel.xr.starfield com.quorvel.glass.mobileapp "
                  "com.android.settings com.example.notes com.example.music")
            << "the shipped sample list";
    }
    EXPECT_EQ(PackageNames(Controller().TMXAppList()), "com.quorvel.xr.spacegallery com.quorvel.xr.starfield");
    EXPECT_EQ(Controller().AppModelList()->front()->iconUri,
              Engine::Application::streamingAssetsPath() + "/android/icons/spacegallery.png");
}

TEST_F(InstallAppControllerOnAndroidTest, AnInstallAsksForTheFreshRecordAndTakesItWhenItArrives) {
    StartWith(true);
    // The store's install request of a downloaded APK; the phone installs it and says so.
    const std::string apk = Engine::Application::persistentDataPath() + "/com.example.chess_7.apk";
    std::ofstream(apk) << "apk";
    AndroidUtils::InstallApp("com.example.chess", apk, true);
    Settle();
    EXPECT_EQ(CallsOf("addAppInfo"), 1);
    Settle();
    EXPECT_EQ(Controller().GetAppVersionCode("com.example.chess"), 7);
    EXPECT_EQ(
        PackageNames(Controller().AppModelList()).substr(PackageNames(Controller().AppModelList()).rfind(' ') + 1),
        "com.example.chess");

    // An update of a listed app keeps its place.
    std::ofstream(Engine::Application::persistentDataPath() + "/com.example.notes_19.apk") << "apk";
    AndroidUtils::InstallApp("com.example.notes",
                             Engine::Application::persistentDataPath() + "/com.example.notes_19.apk", true);
    Settle();
    Settle();
    EXPECT_EQ(Controller().GetAppVersionCode("com.example.notes"), 19);
    EXPECT_EQ(Controller().AppModelList()->at(4)->packageName, "com.example.notes");

    // An APK that is not there is not installed: nothing is asked.
    AndroidUtils::InstallApp("com.example.ghost", "/nowhere/com.example.ghost_1.apk", true);
    Settle();
    Settle();
    EXPECT_EQ(CallsOf("addAppInfo"), 2);
    EXPECT_EQ(Controller().GetAppVersionCode("com.example.ghost"), 0);
}

// Off Android the lists come from the messages alone.
TEST_F(InstallAppControllerTest, TheListsFollowTheMessagesAsATable) {
    const std::string start =
        TwiceEncoded("GET_APPLIST", "[" + AppRecord("x.a", 1, 1) + "," + AppRecord("p.b", 0, 2) + "]");
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool buildXrFirst;  // the XR list is asked for after the first message
        const char* full;
        const char* xr;
    };
    const std::vector<Case> cases = {
        {"nothing arrived", {}, false, "null", "null"},
        {"an empty list", {TwiceEncoded("GET_APPLIST", "[]")}, false, "", ""},
        {"a list", {start}, false, "x.a p.b", "x.a"},
        {"a second list leaves the built XR list",
         {start, TwiceEncoded("GET_APPLIST", "[" + AppRecord("x.c", 1, 1) + "]")},
         true,
         "x.c",
         "x.a"},
        {"a new XR app joins both lists",
         {start, TwiceEncoded("ADD_APPINFO", AppRecord("x.d", 1, 1))},
         true,
         "x.a p.b x.d",
         "x.a x.d"},
        {"a new 2D app joins the full list only",
         {start, TwiceEncoded("ADD_APPINFO", AppRecord("p.e", 0, 1))},
         true,
         "x.a p.b p.e",
         "x.a"},
        {"an XR app that became 2D leaves the XR list",
         {start, TwiceEncoded("ADD_APPINFO", AppRecord("x.a", 0, 2))},
         true,
         "x.a p.b",
         ""},
        {"a record before any list changes no list",
         {TwiceEncoded("ADD_APPINFO", AppRecord("x.d", 1, 1))},
         false,
         "null",
         "null"},
        {"a removal leaves both lists",
         {start, R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"x.a","mFlag":false}})"},
         true,
         "p.b",
         ""},
        {"a removal of an unknown package",
         {start, R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"q","mFlag":false}})"},
         true,
         "x.a p.b",
         "x.a"},
        {"a removal before any list",
         {R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"x.a","mFlag":false}})"},
         false,
         "null",
         "null"},
        {"an install waits for its record",
         {start, R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"x.z","mFlag":true}})"},
         true,
         "x.a p.b",
         "x.a"},
    };
    for (const Case& c : cases) {
        Controller().Reset();
        Controller().Initialized();
        for (size_t i = 0; i < c.messages.size(); ++i) {
            Deliver(c.messages[i]);
            if (i == 0 && c.buildXrFirst) Controller().TMXAppList();
        }
        EXPECT_EQ(PackageNames(Controller().AppModelList()), c.full) << c.name;
        EXPECT_EQ(PackageNames(Controller().TMXAppList()), c.xr) << c.name;
    }
    EXPECT_EQ(CallsOf("addAppInfo"), 0) << "off Android nothing is asked";
}

TEST_F(InstallAppControllerTest, ARecordReplacesItsPackageInPlaceAndIsHandedOn) {
    std::vector<std::shared_ptr<AppModel>> added;
    struct Listener {
        std::vector<std::shared_ptr<AppModel>>* added;
        void OnEvent(int, const Engine::ObjectArray& param) { added->push_back(param.at(0).AsObject<AppModel>()); }
    } listener{&added};
    NimboTest::AndroidEventRecorder events;
    VadevFramework::EventRegisterHelper helper(VadevFramework::EventSystemManager::Instance());
    helper.Register(VadevFramework::AndroidEventID::AddedAppInfo,
                    VadevFramework::OnEvent::Bind<&Listener::OnEvent>(&listener));

    Deliver(TwiceEncoded("GET_APPLIST", "[" + AppRecord("x.a", 1, 1) + "," + AppRecord("p.b", 0, 2) + "]"));
    Deliver(TwiceEncoded("ADD_APPINFO", R"({"packageName":"x.a","appFamily":1,"versionCode":9})"));
    const AppList& list = *Controller().AppModelList();
    EXPECT_EQ(list.front()->versionCode, 9);
    EXPECT_EQ(list.front()->appName, "") << "a missing field takes its default";
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front(), list.front()) << "the record in the lists";
    EXPECT_EQ(Controller().GetAppVersionCode("x.a"), 9);
    EXPECT_EQ(Controller().GetAppVersionCode("p.b"), 2);
    EXPECT_EQ(Controller().GetAppVersionCode("q"), 0);
    ASSERT_GE(events.events.size(), 2u);
    EXPECT_EQ(events.events[0], "GetAppListSuccess") << "sent while the list is handled";
    EXPECT_EQ(events.events[1], "InitJustApp");
}

TEST_F(InstallAppControllerTest, TextsThatDoNotParseAreLoggedAndChangeNothing) {
    const std::string good = TwiceEncoded("GET_APPLIST", "[" + AppRecord("x.a", 1, 1) + "]");
    Deliver(good);
    struct Case {
        std::string message;
        std::string line;
    };
    std::string deep = "[" + std::string(40, '[') + std::string(40, ']') + "]";
    const Case cases[] = {
        {TwiceEncoded("GET_APPLIST", "not json"), "Cls:InstallAppController Func:GetAppList Info:"},
        {TwiceEncoded("GET_APPLIST", AppRecord("x.b", 1, 1)), "Func:GetAppList Info:the app list is not a JSON array"},
        {TwiceEncoded("GET_APPLIST", R"([{"packageName":"x.b","versionCode":"7"}])"),
         "\"versionCode\" is not an integer"},
        {TwiceEncoded("GET_APPLIST", R"([{"packageName":"x.b","iconWidth":4294967296}])"),
         "\"iconWidth\" is not in range"},
        {TwiceEncoded("GET_APPLIST", R"([3])"), "an app record\" is not an object"},
        {TwiceEncoded("GET_APPLIST", deep), "the text nests too deeply"},
        {R"({"type":"GET_APPLIST","data":[]})", "GET_APPLIST failed: \"data\" is not a string"},
        {R"({"type":"GET_APPLIST"})", "GET_APPLIST failed: \"data\" is not a string"},
        {TwiceEncoded("ADD_APPINFO", "[]"), "Func:OnAddAppInfo Info:"},
        {R"({"type":"ADD_APPINFO","data":{"packageName":"x.b"}})", "ADD_APPINFO failed: \"data\" is not a string"},
        {R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"x.a"}})",
         "PACKAGE_UPDATE failed: field \"mFlag\" is missing"},
    };
    for (const Case& c : cases) {
        NimboTest::LogCapture log;
        Deliver(c.message);
        EXPECT_TRUE(log.Contains(c.line)) << c.message;
        EXPECT_EQ(PackageNames(Controller().AppModelList()), "x.a") << c.message;
        EXPECT_EQ(PackageNames(Controller().TMXAppList()), "x.a") << c.message;
    }
}

TEST_F(InstallAppControllerTest, TheBuiltInEntriesComeFromTheShippedResource) {
    const AppList& entries = Controller().InsideARAppList();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) EXPECT_EQ(entry->appFamily, AppModel::kBuiltInFamily) << entry->packageName;
    EXPECT_EQ(&Controller().InsideARAppList(), &entries);
}

}  // namespace
}  // namespace Nimbo
