/*
 * Checks what StoreAppFlow shows and does for an app in a given situation, without waiting for a
 * transfer to finish. Arrange() plants the installed version, the APK, a download and the price on
 * the simulated phone, on disk and in AppDownloadLogic, then binds a flow, whose output lands in a
 * recording holder. The table tests compare that output with toasts, view events, calls to the
 * Android side and saved ids. Because much of this state is static, they run TearDown() and
 * SetUp() between rows and destroy the flow before the next row begins.
 */
#include "store/flow/StoreAppFlow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "platform/save/SaveSystem.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/download/DownloadFile.h"
#include "store/flow/StoreFlowTest.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::AppDownloadLogic;
using Nimbo::DownloadFile;
using Nimbo::StoreAppFlow;
using Nimbo::StoreAppFlowVariant;
using Nimbo::StoreAppState;
using State = DownloadFile::StateType;

// Lets a table row name its holder with a plain value; FlowVariantOf() makes the matching variant
// when the flow is built.
enum class FlowHolder { Details, Tile, Lab };
// Values of installedVersion that are not versions: Arrange() treats anything above 0 as a version
// code, so both markers have to stay at 0 or below.
constexpr int kFlowNotInstalled = -1;
constexpr int kFlowNotListed = 0;  // installed, but missing from the installed-app list
// Belongs to the download field, which holds a StateType as an int so that this marker can stand
// beside the real states.
constexpr int kFlowNoDownload = -1;

StoreAppFlowVariant FlowVariantOf(FlowHolder holder) {
    switch (holder) {
        case FlowHolder::Details: return StoreAppFlowVariant::DetailsPage();
        case FlowHolder::Tile: return StoreAppFlowVariant::LibraryTile();
        case FlowHolder::Lab: return StoreAppFlowVariant::LabCard();
    }
    // Reached for a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new holder lacks a case.
    return {};
}

// Where one app stands before a binding or a tap.
struct FlowSituation {
    // The defaults describe a free app on the common channel that is neither installed nor
    // fetched, which binds as "Get" with an empty bar. A row names just the fields in which it
    // differs.
    FlowHolder holder = FlowHolder::Details;
    // A version code, compared with the record's version 3, so 2 means an update is due; otherwise
    // one of the two markers above.
    int installedVersion = kFlowNotInstalled;
    const char* channel = "common";
    bool apk = false;
    int download = kFlowNoDownload;  // a DownloadFile::StateType of a download in the bookkeeping
    // Zero means free. A price of 6 shows as ¥6.00 and makes a tap answer PhoneBuy unless an
    // earlier rule applies.
    double price = 0;
};

// Holds the record and the flow between the setup of a situation and the checks, so a test can go
// on tapping the flow or sending it events.
class StoreAppFlowTest : public StoreFlowTest {
protected:
    // Sets the situation up and binds the app to a new flow of the holder.
    StoreAppFlow& Arrange(const FlowSituation& situation) {
        // Written for every situation, the default channel included, so a row does not depend on
        // the channel of the row before it.
        AppDownloadLogic::BuildChannel = situation.channel;
        std::shared_ptr<Nimbo::AppModel> model;
        // Just the package name reaches the phone and the model stays null, so the flow learns
        // that the app is installed but not which version it has.
        if (situation.installedVersion == kFlowNotListed)
            m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.installedPackages.insert(kPackage); });
        else if (situation.installedVersion > 0) {
            InstallOnPhone(situation.installedVersion);
            // InstallOnPhone() replaces the list with a single entry, so index 0 is the app under
            // test.
            model = (*Nimbo::InstallAppController::Instance().AppModelList())[0];
        }
        if (situation.apk) PutApk(ApkBytes());
        m_Record = Record(situation.price);
        // Imitates a download without starting a transfer: the state is set by hand, and the file,
        // its record and the pending id are entered as the shell would hold them. Both
        // dictionaries use the local APK path as key, and a flow finds its download by that path.
        if (situation.download != kFlowNoDownload) {
            auto file = std::make_shared<DownloadFile>(m_Record->data->appPackageList[0].appPackageOssUrl, ApkPath());
            file->state = static_cast<State>(situation.download);
            AppDownloadLogic::DownLoadFileDic[ApkPath()] = file;
            AppDownloadLogic::AppInfoDataDic[ApkPath()] = *m_Record;
            AppDownloadLogic::AddDownloadingAppinfo(kAppId);
            // The partial file has the APK's name plus "_0", so the APK itself still counts as
            // absent.
            PutApk("partial", "_0");
        }
        m_Flow = std::make_unique<StoreAppFlow>(m_Holder, FlowVariantOf(situation.holder));
        // Binding comes last because it picks the state from what is on the phone, on disk and in
        // the bookkeeping at that moment.
        m_Flow->Bind(m_Record, model);
        return *m_Flow;
    }

    RecordingHolder m_Holder;
    std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> m_Record;
    std::unique_ptr<StoreAppFlow> m_Flow;
};

TEST(StoreAppFlowTexts, APriceHasExactlyTwoDecimalsAndOnlyAPaidAppABusinessId) {
    // The values cover padding (0.5 becomes 0.50) and rounding (9.999 carries over to 10.00).
    for (auto [price, text] : std::vector<std::pair<double, std::string>>{
             {6, "¥6.00"}, {0.5, "¥0.50"}, {9.999, "¥10.00"}, {128, "¥128.00"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StoreAppFlow::PriceText(price), text);
    }
    VadevFramework::NetworkModule::AppData app;
    app.appId = "77";
    app.languageType = "cn";
    // With no price set, the app counts as free and has no business id. Once the price is 6, the
    // id is appId followed by languageType, "77" and "cn" giving "77cn".
    EXPECT_EQ(StoreAppFlow::BusinessId(app), std::nullopt);
    app.storeAppPrice = 6;
    EXPECT_EQ(StoreAppFlow::BusinessId(app), "77cn");
}

TEST_F(StoreAppFlowTest, BindingShowsTheAppsState) {
    struct Case {
        const char* name;
        FlowSituation situation;
        std::string text;
        StoreAppState state;
        float bar;  // -1: none shown
    };
    const int pause = static_cast<int>(State::Pause);
    const int loading = static_cast<int>(State::Loading);
    // The rows show which fact wins. Version 2 is below the record's 3, yet with the APK on disk
    // the flow offers Install with a full bar, not Update. On the google channel the card ignores
    // the update and stays Open. The tile shows the app's name where the others show Open or
    // Update, and gets no bar in any row.
    const std::vector<Case> cases = {
        {"installed, current", {.installedVersion = 3}, "Open", StoreAppState::Open, -1},
        {"installed, not listed", {.installedVersion = kFlowNotListed}, "Open", StoreAppState::Open, -1},
        {"update, APK on disk", {.installedVersion = 2, .apk = true}, "LabInstall", StoreAppState::Install, 1},
        {"update, download paused",
         {.installedVersion = 2, .download = pause},
         "DownloadPause",
         StoreAppState::Paused,
         0},
        {"update, nothing fetched", {.installedVersion = 2}, "appUpdate", StoreAppState::Update, -1},
        {"card: update on google",
         {.holder = FlowHolder::Lab, .installedVersion = 2, .channel = "google"},
         "Open",
         StoreAppState::Open,
         -1},
        {"google, paid", {.channel = "google", .price = 6}, "Get", StoreAppState::Get, 1},
        {"APK on disk", {.apk = true}, "LabInstall", StoreAppState::Install, 1},
        {"download loading", {.download = loading}, "downloading", StoreAppState::Downloading, 0},
        {"free", {}, "Get", StoreAppState::Get, 0},
        {"price 6", {.price = 6}, "¥6.00", StoreAppState::Price, 0},
        {"tile: installed, current",
         {.holder = FlowHolder::Tile, .installedVersion = 3},
         kAppName,
         StoreAppState::Open,
         -1},
        {"tile: update, nothing fetched",
         {.holder = FlowHolder::Tile, .installedVersion = 2},
         kAppName,
         StoreAppState::Update,
         -1},
        {"tile: download paused",
         {.holder = FlowHolder::Tile, .download = pause},
         "DownloadPause",
         StoreAppState::Paused,
         -1},
        {"tile: APK on disk, price 6",
         {.holder = FlowHolder::Tile, .apk = true, .price = 6},
         "LabInstall",
         StoreAppState::Install,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp() once, so a row first takes that down and builds a fresh
        // one; the last row's setup is left for gtest's own TearDown().
        TearDown();
        SetUp();
        // SetUp() does not touch the holder, so texts and bars from the row before would still be
        // there.
        m_Holder = {};
        StoreAppFlow& flow = Arrange(c.situation);
        EXPECT_EQ(m_Holder.Text(), c.text);
        EXPECT_EQ(flow.State(), c.state);
        EXPECT_EQ(m_Holder.Bar(), c.bar);
        EXPECT_EQ(flow.Download() != nullptr, c.situation.download != kFlowNoDownload);
        EXPECT_TRUE(m_Events.empty()) << "a binding without a pending download sends nothing";
        // The flow goes before the next TearDown() removes the cloud and the bookkeeping it works
        // with.
        m_Flow.reset();
    }
}

TEST_F(StoreAppFlowTest, ATapActsInTheFlowsDecisionOrder) {
    struct Case {
        const char* name;
        FlowSituation situation;
        std::string text;  // after the tap
        std::string iconToast;
        // The texts OnEvent() builds from the view and app events, in the order they were sent.
        std::vector<std::string> events;
        // Each entry is the JSON of the call's arguments: the package, then the business id, or
        // null for a free app.
        std::vector<std::string> opened;  // openTmxApp arguments
        int installRequests;
        bool downloads;  // a download of the app is in the bookkeeping after the tap
        std::vector<std::string> pending;
    };
    const int loading = static_cast<int>(State::Loading);
    const std::string open = "[\"com.test.star\",null]";
    // Pairs of rows fix the order of the tests. An installed, current app opens even when it has a
    // price, so opening comes before buying. On google a paid app answers PhoneGet and not
    // PhoneBuy, so the channel comes before the price. Cancelling a download goes back to what is
    // left: Get for a new app, appUpdate when version 2 is installed. The tile pauses where the
    // details page cancels, and does nothing for an app that was never fetched.
    const std::vector<Case> cases = {
        {"installed, current: open",
         {.installedVersion = 3},
         "Open",
         "",
         {"OpenApp(com.test.star)"},
         {open},
         0,
         false,
         {}},
        {"paid, installed: open with the business id",
         {.installedVersion = 3, .price = 6},
         "Open",
         "",
         {"OpenApp(com.test.star)"},
         {"[\"com.test.star\",\"1001us\"]"},
         0,
         false,
         {}},
        {"installed, not listed: counts as older",
         {.installedVersion = kFlowNotListed},
         "downloading",
         "",
         {"AddDownloadApp(1001)"},
         {},
         0,
         true,
         {"1001"}},
        {"google, paid: PhoneGet only",
         {.channel = "google", .price = 6},
         "Get",
         "warning:PhoneGet",
         {},
         {},
         0,
         false,
         {}},
        {"APK on disk: install at once", {.apk = true}, "LabInstall", "finish:Star installing", {}, {}, 1, false, {}},
        {"running download: cancel", {.download = loading}, "Get", "", {"DeleteHomeApp(1001)"}, {}, 0, false, {}},
        {"running update: cancel",
         {.installedVersion = 2, .download = loading},
         "appUpdate",
         "",
         {"DeleteHomeApp(1001)"},
         {},
         0,
         false,
         {}},
        {"paid: PhoneBuy, nothing started", {.price = 6}, "¥6.00", "warning:PhoneBuy", {}, {}, 0, false, {}},
        {"paid update: PhoneBuy",
         {.installedVersion = 2, .price = 6},
         "appUpdate",
         "warning:PhoneBuy",
         {},
         {},
         0,
         false,
         {}},
        {"free: start", {}, "downloading", "", {"AddDownloadApp(1001)"}, {}, 0, true, {"1001"}},
        {"tile: running download pauses",
         {.holder = FlowHolder::Tile, .download = loading},
         "DownloadPause",
         "",
         {},
         {},
         0,
         true,
         {"1001"}},
        {"tile: no download, no channel or price test",
         {.holder = FlowHolder::Tile, .channel = "google", .price = 6},
         kAppName,
         "",
         {},
         {},
         0,
         false,
         {}},
        {"tile: installed, current: open",
         {.holder = FlowHolder::Tile, .installedVersion = 3},
         kAppName,
         "",
         {"OpenApp(com.test.star)"},
         {open},
         0,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_Holder = {};
        StoreAppFlow& flow = Arrange(c.situation);
        // Taken after Arrange(), so the difference counts what the tap itself sent.
        const std::size_t sentBefore = InstallRequests().size();
        // Setup may have recorded calls of its own; from here on the recorder holds what the tap
        // causes.
        m_Analytics->Clear();
        flow.Tap();
        EXPECT_EQ(m_Holder.Text(), c.text);
        EXPECT_EQ(IconToast(), c.iconToast);
        EXPECT_EQ(m_Events, c.events);
        EXPECT_EQ(OpenCalls(), c.opened);
        EXPECT_EQ(InstallRequests().size() - sentBefore, static_cast<std::size_t>(c.installRequests));
        EXPECT_EQ(AppDownloadLogic::DownLoadFileDic.contains(ApkPath()), c.downloads);
        EXPECT_EQ(AppDownloadLogic::SaveDownloadFileList(), c.pending);
        // Of the holders here, the tile is the one whose opening is expected in the usage events,
        // so the check is limited to its rows.
        if (c.situation.holder == FlowHolder::Tile && !c.opened.empty()) {
            EXPECT_EQ(UsageEvents(), std::vector<std::string>{"Nimbo_Applist/Star"});
        }
        // A cancel has to clear all traces together: the partial file, the record, the bar and the
        // saved id. If one stayed behind, a later binding or start could take up a download the
        // user gave up.
        if (!c.events.empty() && c.events[0].starts_with("DeleteHomeApp")) {
            EXPECT_FALSE(std::filesystem::exists(ApkPath() + "_0")) << "the partial file is deleted";
            EXPECT_FALSE(AppDownloadLogic::AppInfoDataDic.contains(ApkPath()));
            EXPECT_EQ(m_Holder.Bar(), 0);
            // SavedPending() answers "nothing saved" when the key is missing, so an empty list
            // proves that the removal was written to the save file.
            EXPECT_EQ(SavedPending(), std::vector<std::string>{});
        }
        m_Flow.reset();
    }
}

TEST_F(StoreAppFlowTest, TheTilesTapPausesAndResumesWithAToast) {
    StoreAppFlow& flow = Arrange({.holder = FlowHolder::Tile, .download = static_cast<int>(State::Loading)});
    flow.Tap();
    EXPECT_EQ(flow.Download()->state, State::Pause);
    EXPECT_EQ(TextToast(), "DownloadPause");
    flow.Tap();
    EXPECT_EQ(m_Holder.Text(), "downloading");
    // The state after resuming depends on how far the restarted transfer has got, so the test asks
    // just that it is no longer paused.
    EXPECT_NE(flow.Download()->state, State::Pause) << "resumed";
}

TEST_F(StoreAppFlowTest, TheTileOpensNoAppBelowTheStoresMinimumVersion) {
    // The phone has version 3, the same as the record, so no update is due and the minimum of 4 is
    // what stands in the way of opening.
    InstallOnPhone(3);
    auto record = Record();
    record->data->useMinVersion = true;
    record->data->minimumVersionCode = 4;
    StoreAppFlow flow(m_Holder, StoreAppFlowVariant::LibraryTile());
    flow.Bind(record, (*Nimbo::InstallAppController::Instance().AppModelList())[0]);
    flow.Tap();
    // A refused opening leaves no trace: no call to Android, no OpenApp event and no usage event.
    EXPECT_TRUE(OpenCalls().empty());
    EXPECT_TRUE(m_Events.empty());
    EXPECT_TRUE(UsageEvents().empty());
    auto dialog = VadevFramework::UIManager::Instance().State().StateOf(49);
    EXPECT_TRUE(dialog && dialog->active) << "the forced-update dialog shows";
}

TEST_F(StoreAppFlowTest, AnInstalledAppBoundAloneOpensWithTheBusinessIdSavedForIt) {
    struct Case {
        const char* name;
        FlowHolder holder;
        bool savedPaid;      // "LocalStoreInfo.es3" keeps the app as paid
        std::string opened;  // the openTmxApp arguments
        std::vector<std::string> usage;
    };
    // The business id has to come from the save file, since no store record is bound: appId 1001
    // and languageType us give "1001us". Without a saved entry the argument is null. The card
    // opens the app the same way but reports no usage.
    const std::vector<Case> cases = {
        {"tile, paid", FlowHolder::Tile, true, R"(["com.test.star","1001us"])", {"Nimbo_Applist/Star"}},
        {"tile, free", FlowHolder::Tile, false, R"(["com.test.star",null])", {"Nimbo_Applist/Star"}},
        {"My Apps card, paid", FlowHolder::Lab, true, R"(["com.test.star","1001us"])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        InstallOnPhone(3);
        if (c.savedPaid) {
            Nimbo::StoreAppKeyInfo info{
                .timestamp = 1, .appId = kAppId, .languageType = "us", .appPackagePath = kPackage, .storeAppPrice = 6};
            // The package name is the key, and it is what the flow has at hand when it is given an
            // installed model alone.
            Platform::SaveSystem::Instance().Save(kPackage, info, Nimbo::StoreAppKeyInfo::kSaveFile);
        }
        m_Analytics->Clear();
        m_Flow = std::make_unique<StoreAppFlow>(m_Holder, FlowVariantOf(c.holder));
        // A null record with a model is the case of an installed app for which no store answer is
        // available.
        m_Flow->Bind(nullptr, (*Nimbo::InstallAppController::Instance().AppModelList())[0]);
        m_Flow->Tap();
        EXPECT_EQ(OpenCalls(), std::vector<std::string>{c.opened});
        EXPECT_EQ(m_Events, std::vector<std::string>{"OpenApp(com.test.star)"});
        EXPECT_EQ(UsageEvents(), c.usage);
        m_Flow.reset();
    }
}

TEST_F(StoreAppFlowTest, ACompletionPlaysTheDownloadSoundOnlyWhileSoundEffectsAreOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        TearDown();
        SetUp();
        // Set after SetUp() and before the completion, which is when the setting matters.
        VadevFramework::SoundEffectManager::Instance().SetIsSoundEffectEnable(on);
        StoreAppFlow& flow = Arrange({.download = static_cast<int>(State::Loading)});
        // The planted download never moved any bytes, so the whole APK is written here; the
        // completion checks size and MD5 before it asks for the install.
        PutApk(ApkBytes());
        // Called directly in place of a finished transfer, with the download the flow itself
        // holds.
        flow.DownloadComplete(flow.Download());
        std::vector<std::string> playing;
        // Looks through all the manager's sources for those playing a clip, so an unexpected
        // second sound would fail the comparison as well.
        for (auto* source : VadevFramework::AudioManager::Instance().GetComponents<Engine::AudioSource>())
            if (source->isPlaying() && source->clip()) playing.push_back(source->clip()->name());
        EXPECT_EQ(playing, on ? std::vector<std::string>{"Download"} : std::vector<std::string>{});
        // The install request and the text are the same with sound on or off.
        EXPECT_EQ(InstallRequests().size(), 1u);
        EXPECT_EQ(m_Holder.Text(), "LabInstall");
        m_Flow.reset();
    }
    // The setting lives in a singleton and the last pass leaves it off, so it is turned on again
    // for later tests.
    VadevFramework::SoundEffectManager::Instance().SetIsSoundEffectEnable(true);
}

TEST_F(StoreAppFlowTest, AnInstallResultActsOnlyOnTheBoundPackage) {
    struct Case {
        const char* name;
        FlowHolder holder;
        // The event's parameters: the package name, then whether it was installed. A list with the
        // flag missing is to be ignored.
        Engine::ObjectArray param;
        bool pending;  // a download of the app waits to be installed
        std::string text;
        std::string textToast;
        std::vector<std::string> usage;
        bool apkAfter;
        bool recordAfter;  // AppInfoDataDic keeps the APK's record
    };
    // The APK is on disk in the pending rows, so an ignored event leaves "LabInstall" in place. A
    // failed install puts the details page and the card back to Get but keeps the APK and its
    // record; the tile keeps its text. After a success the APK is deleted for both holders tested,
    // while the record is kept with the details page and dropped with the tile. With nothing
    // pending there is neither toast nor usage event.
    const std::vector<Case> cases = {
        {"one parameter", FlowHolder::Details, {kPackage}, true, "LabInstall", "", {}, true, true},
        {"another package", FlowHolder::Details, {"com.other", true}, true, "LabInstall", "", {}, true, true},
        {"not installed: details", FlowHolder::Details, {kPackage, false}, true, "Get", "", {}, true, true},
        {"not installed: card", FlowHolder::Lab, {kPackage, false}, true, "Get", "", {}, true, true},
        {"not installed: tile", FlowHolder::Tile, {kPackage, false}, true, "LabInstall", "", {}, true, true},
        {"installed, pending",
         FlowHolder::Details,
         {kPackage, true},
         true,
         "Open",
         "Star installation complete",
         {"Nimbo_ARStore/InstalledAndUpdate_Star"},
         false,
         true},
        {"installed, nothing downloaded", FlowHolder::Details, {kPackage, true}, false, "Open", "", {}, false, false},
        {"installed: tile",
         FlowHolder::Tile,
         {kPackage, true},
         true,
         kAppName,
         "Star installation complete",
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_Holder = {};
        // The state between a finished transfer and its install result: the record and the pending
        // id exist, but no download object. It is in place before Arrange() binds the flow.
        if (c.pending) {
            AppDownloadLogic::AppInfoDataDic[ApkPath()] = *Record();
            AppDownloadLogic::AddDownloadingAppinfo(kAppId);
        }
        StoreAppFlow& flow = Arrange({.holder = c.holder, .apk = c.pending});
        m_Analytics->Clear();
        // The checks follow without running a frame, so the listeners have to act during Send().
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InstallAPK, c.param);
        EXPECT_EQ(m_Holder.Text(), c.text);
        EXPECT_EQ(TextToast(), c.textToast);
        EXPECT_EQ(UsageEvents(), c.usage);
        EXPECT_EQ(ApkOnDisk(), c.apkAfter);
        EXPECT_EQ(AppDownloadLogic::AppInfoDataDic.contains(ApkPath()), c.recordAfter);
        if (c.pending && !c.apkAfter) {
            EXPECT_EQ(SavedPending(), std::vector<std::string>{});
        }
        // The size test comes first because one row has a single parameter, and reading the second
        // would run past its end.
        if (c.holder == FlowHolder::Details && c.param.size() == 2 && c.param[1] == Engine::Value(false)) {
            EXPECT_EQ(m_Holder.Bar(), 0);
        }
        // The same event is sent again; a tile still listening would add another text to the
        // holder.
        if (c.holder == FlowHolder::Tile && c.text == kAppName) {
            const std::size_t shown = m_Holder.texts.size();
            VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InstallAPK, c.param);
            EXPECT_EQ(m_Holder.texts.size(), shown) << "the tile stops listening after its install";
        }
        (void)flow;
        m_Flow.reset();
    }
}

TEST_F(StoreAppFlowTest, ARecordWhosePackageWouldLeaveTheDownloadFolderBindsNothing) {
    LogCapture log;
    // The package name becomes part of the local file name. "../../etc/x" below m_Root/Download
    // would climb two folders and end as etc/x_3.apk beside m_Root; "a/b" would add a subfolder.
    // "com..x" has no separator and is refused as well.
    for (const char* hostile : {"../../etc/x", "a/b", "..", "com..x", ""}) {
        SCOPED_TRACE(hostile);
        auto record = Record();
        record->data->appPackageList[0].appPackagePath = hostile;
        StoreAppFlow flow(m_Holder, StoreAppFlowVariant::DetailsPage());
        flow.Bind(record);
        // The tap after the refused binding shows that the flow kept nothing it could act on.
        flow.Tap();
        EXPECT_EQ(flow.State(), StoreAppState::Unbound);
        EXPECT_TRUE(AppDownloadLogic::DownLoadFileDic.empty());
        EXPECT_TRUE(AppDownloadLogic::SaveDownloadFileList().empty());
        EXPECT_TRUE(m_Events.empty());
    }
    EXPECT_TRUE(log.Contains("is not a package name"));
    // Tests create this folder through PutApk(), which is not called here, so its existence would
    // mean the flow had written something.
    EXPECT_FALSE(std::filesystem::exists(m_Root / "Download")) << "no file was written anywhere";
}

}  // namespace
}  // namespace NimboTest
