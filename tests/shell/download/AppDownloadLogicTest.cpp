/*
 * Runs the static AppDownloadLogic against a local cloud server and a temporary data folder, and
 * checks that pending app ids, store records and downloaded files stay in step. The fixture
 * redirects the data path and the cloud endpoints, both process-wide, before a test and puts them
 * back afterwards. Start-up tests seed the save file, call Initialized(), let the table read end
 * and then run frames until the store's replies show in AppInfoDataDic, the saved list or the log.
 * The other tests fill the static maps themselves and call the operations directly.
 */
#include "shell/download/AppDownloadLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/tables/I18Manager.h"
#include "framework/tables/TableModule.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/download/DownloadFile.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Nimbo {
namespace {
namespace fs = std::filesystem;
using VadevFramework::NetworkModule::AppInfoData;
using VadevFramework::NetworkModule::CloudEndpoints;

// Makes a record with exactly one package entry, enough to derive a file name: package "a.b" with
// version code 12 becomes a.b_12.apk. Size and digest keep their defaults; the install test sets
// them itself.
AppInfoData StoreRecord(const std::string& appId, const std::string& package, int versionCode,
                        const std::string& name = "App") {
    AppInfoData record;
    // The data and its package list both start out empty, so each needs its emplace before a field
    // is written through it.
    record.data.emplace();
    record.data->appId = appId;
    record.data->appName = name;
    record.data->appPackageList.emplace_back();
    record.data->appPackageList[0].appPackagePath = package;
    record.data->appPackageList[0].appPackageVersionCode = versionCode;
    return record;
}

class AppDownloadLogicTest : public NimboTest::AndroidShellTest {
protected:
    void SetUp() override {
        // Start-up reads the pending downloads: from this test's folder.
        m_SavedData = Engine::Application::persistentDataPath();
        // Of the components below the temporary folder only "Android" matters: StorageRoot() cuts
        // the path there, which makes the temporary folder itself the root and puts Download/
        // directly in it.
        Engine::Application::SetPersistentDataPath((m_Data.path() / "Android" / "data" / "x" / "files").string());
        fs::create_directories(Engine::Application::persistentDataPath());
        VadevFramework::TableModule::Reset();  // the tables this test's start-up reads
        NimboTest::AndroidShellTest::SetUp();
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_CloudData.path().string());
        ASSERT_TRUE(m_Cloud->Start());
        UseCloud(m_Cloud->BaseUrl());
        // Comes last, so that records or pending ids left in the static state by the fixture's
        // start-up are gone before the test body runs.
        AppDownloadLogic::Reset();
    }
    void TearDown() override {
        // The static state is dropped while the test's folder is still the data path. That path is
        // put back last, so the base's teardown still works in the temporary folder.
        AppDownloadLogic::Reset();
        VadevFramework::TableModule::Reset();
        // Takes the address of this test's server out of the process-wide endpoints, since the
        // server ends with the fixture.
        CloudEndpoints::Install({});
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
        NimboTest::AndroidShellTest::TearDown();
        Engine::Application::SetPersistentDataPath(m_SavedData);
    }

    // The mode decides which set of endpoints is asked, so it is set along with them: Release uses
    // the release addresses. The base may also be an address where no server answers.
    static void UseCloud(const std::string& base) {
        CloudEndpoints::Install(CloudEndpoints::Local(base));
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    }
    // The default value matches no list that a test expects, so a save that never took place
    // cannot pass for an empty list.
    static std::vector<std::string> SavedList() {
        return Platform::SaveSystem::Instance().Load<std::vector<std::string>>(
            AppDownloadLogic::kSaveKey, {"nothing saved"}, AppDownloadLogic::kSaveFile);
    }
    // Counts requests by a part of their path, adding each comparison as 0 or 1, so that other
    // traffic to the same server does not disturb the number.
    static std::size_t StoreQueries(const Platform::LocalCloud& cloud) {
        std::size_t asked = 0;
        for (const auto& request : cloud.Requests())
            asked += request.path.find("previewStoreAppInfo/") != std::string::npos;
        return asked;
    }
    // Lets the read of the tables that start-up began come to its end.
    static void FinishTableRead() {
        // A failed assertion leaves only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(NimboTest::RunFramesUntil([] { return VadevFramework::TableModule::ReadFinished(); }));
    }
    fs::path SaveFilePath() const {
        return fs::path(Engine::Application::persistentDataPath()) / AppDownloadLogic::kSaveFile;
    }

    std::string m_SavedData;
    NimboTest::TempFolder m_Data;
    // Declared before m_Cloud, so it is destroyed after it: the server never outlives the folder
    // it serves.
    NimboTest::TempFolder m_CloudData;
    NimboTest::LogCapture m_Log;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
};

TEST_F(AppDownloadLogicTest, LocalPathsLieInTheDownloadFolderOfTheStorageRoot) {
    // Joining an empty component adds the trailing separator that StorageRoot() also returns.
    const std::string root = (m_Data.path() / "").string();
    EXPECT_EQ(AppDownloadLogic::StorageRoot(), root) << "the data folder cut before \"Android\"";
    EXPECT_EQ(AppDownloadLogic::GenerateLocalPath(StoreRecord("1", "a.b", 12)), root + "Download/a.b_12.apk");

    Engine::Application::SetPersistentDataPath("/home/u/nimbo");
    EXPECT_EQ(AppDownloadLogic::GenerateLocalPath(StoreRecord("1", "com.x", 7)), "/home/u/nimbo/Download/com.x_7.apk")
        << "without \"Android\" the data folder is the root";

    // The package name becomes part of a file name. Names with a separator or "..", an empty name
    // and one with a leading dot therefore give an empty string, which stands for "no path", and
    // even "a..b" is refused.
    for (const char* hostile : {"../../etc/x", "a/b", "..", "a..b", "", ".a"}) {
        SCOPED_TRACE(hostile);
        EXPECT_EQ(AppDownloadLogic::GenerateLocalPath(StoreRecord("1", hostile, 1)), "");
    }
    // With an empty package list there is no entry 0 to read, and the answer is again the empty
    // string.
    AppInfoData noPackage;
    noPackage.data.emplace();
    EXPECT_EQ(AppDownloadLogic::GenerateLocalPath(noPackage), "");
}

TEST_F(AppDownloadLogicTest, PendingIdsAreKeptOnceAndEveryRemovalRewritesTheList) {
    AppDownloadLogic::AddDownloadingAppinfo("7");
    AppDownloadLogic::AddDownloadingAppinfo("8");
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"7", "8"}));
    // Deleting the file makes the next save visible: if the file is back, something wrote it.
    fs::remove(SaveFilePath());
    AppDownloadLogic::AddDownloadingAppinfo("7");
    EXPECT_FALSE(fs::exists(SaveFilePath())) << "adding a pending id again saves nothing";
    // The list in memory still holds both ids, each once, although the file was deleted.
    EXPECT_EQ(AppDownloadLogic::SaveDownloadFileList(), (std::vector<std::string>{"7", "8"}));
    AppDownloadLogic::RemoveDownloadingAppinfo("9");
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"7", "8"})) << "removing an absent id still saves";
    AppDownloadLogic::RemoveDownloadingAppinfo("7");
    EXPECT_EQ(SavedList(), std::vector<std::string>{"8"});
}

TEST_F(AppDownloadLogicTest, LookupsByPackageNameFindTheFirstRecordOfThePackage) {
    // Two versions of one package sit under separate paths. The lookup takes the first match in
    // the map, here the path ending in _1, and does not look for the newest version.
    AppDownloadLogic::AppInfoDataDic["/r/Download/a.b_1.apk"] = StoreRecord("1", "a.b", 1, "First");
    AppDownloadLogic::AppInfoDataDic["/r/Download/a.b_2.apk"] = StoreRecord("1", "a.b", 2, "Second");
    EXPECT_EQ(AppDownloadLogic::GetLocalPath("a.b"), "/r/Download/a.b_1.apk");
    EXPECT_EQ(AppDownloadLogic::GetAppName("a.b"), "First");
    EXPECT_TRUE(AppDownloadLogic::ContainsPackageName("a.b"));
    EXPECT_FALSE(AppDownloadLogic::ContainsPackageName("A.B")) << "names compare exactly";
    // An unknown package gives an empty optional, which a caller can tell from a record with an
    // empty name.
    EXPECT_FALSE(AppDownloadLogic::GetLocalPath("c.d"));
    EXPECT_FALSE(AppDownloadLogic::GetAppName("c.d"));
}

TEST_F(AppDownloadLogicTest, RemovingADownloadStopsItAndDeletesItsPartialFileButNothingElse) {
    const std::string path = (m_Data.path() / "Download" / "a.b_1.apk").string();
    // The partial file has the target's path with _0 appended. The plain name is the finished apk,
    // which a removal must leave alone.
    m_Data.Write("Download/a.b_1.apk_0", "partial");
    m_Data.Write("Download/a.b_1.apk", "an installed copy");
    AppDownloadLogic::RemoveDownLoadFileDic(path);
    EXPECT_TRUE(fs::exists(path + "_0")) << "a path not in the map changes nothing";

    // This download was never started, so the removal only has to find it by its path, delete the
    // partial file and take the entry out of the map.
    auto file = std::make_shared<DownloadFile>(m_Cloud->BaseUrl() + "/files/a.apk", path);
    AppDownloadLogic::DownLoadFileDic[path] = file;
    AppDownloadLogic::RemoveDownLoadFileDic(path);
    EXPECT_FALSE(fs::exists(path + "_0"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(file->state, DownloadFile::StateType::None);
    EXPECT_TRUE(AppDownloadLogic::DownLoadFileDic.empty());
}

TEST_F(AppDownloadLogicTest, OnlyAnApkThatMatchesItsStoreRecordIsInstalled) {
    const std::string path = (m_Data.path() / "Download" / "a.b_1.apk").string();
    AppInfoData record = StoreRecord("1", "a.b", 1);
    // Size and digest both describe the five bytes written below. The capitals make sure the
    // digest comparison ignores case.
    record.data->appPackageList[0].appPackageSize = 5;
    record.data->appPackageList[0].md5 = "5D41402ABC4B2A76B9719D911017C592";  // "hello", in capitals
    AppDownloadLogic::AppInfoDataDic[path] = record;
    // Discards the texts sent so far, so that the next call returns only what the installation
    // sends.
    TakeSentTexts();

    m_Data.Write("Download/a.b_1.apk", "hello");
    EXPECT_TRUE(AppDownloadLogic::InstallApp(path));
    const auto sent = TakeSentTexts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("PACKAGE_UPDATE"), std::string::npos);
    EXPECT_NE(sent[0].find(R"("mPackageName":"a.b")"), std::string::npos) << sent[0];

    // "hell" has 4 bytes and fails the size of 5; "jello" has 5 and is caught by its digest alone.
    // The file is written anew in each round because the refusal before it deleted it.
    for (const char* wrong : {"hell", "jello"}) {
        SCOPED_TRACE(wrong);
        m_Data.Write("Download/a.b_1.apk", wrong);
        EXPECT_FALSE(AppDownloadLogic::InstallApp(path));
        EXPECT_TRUE(TakeSentTexts().empty());
        EXPECT_FALSE(fs::exists(path)) << "a wrong file is deleted";
    }
    EXPECT_FALSE(AppDownloadLogic::InstallApp((m_Data.path() / "Download" / "other.apk").string()));
}

TEST_F(AppDownloadLogicTest, StartUpRestoresRecordsAndDropsOnlyAppsTheStoreDoesNotHave) {
    // Only app 1 gets a file in the served store, so the query for app 2 comes back as not found.
    m_CloudData.Write("store/1.json", R"({"appId":"1","appName":"One",
        "appPackageList":[{"appPackagePath":"com.one","appPackageVersionCode":3}]})");
    // Has to precede Initialized(), which copies the device's channel into BuildChannel.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.buildChannel = std::string("google"); });
    Platform::SaveSystem::Instance().Save(AppDownloadLogic::kSaveKey, std::vector<std::string>{"1", "2"},
                                          AppDownloadLogic::kSaveFile);
    AppDownloadLogic::Initialized();
    EXPECT_EQ(AppDownloadLogic::BuildChannel, "google");
    FinishTableRead();
    // The two replies may arrive in either order, so each effect has its own wait: the list
    // shrinks when app 2 is dropped, and the map fills when the record of app 1 arrives.
    ASSERT_TRUE(NimboTest::RunFramesUntil([] { return AppDownloadLogic::SaveDownloadFileList().size() == 1; }));
    ASSERT_TRUE(NimboTest::RunFramesUntil([] { return !AppDownloadLogic::AppInfoDataDic.empty(); }));
    EXPECT_EQ(SavedList(), std::vector<std::string>{"1"}) << "the store has no app 2";
    EXPECT_EQ(AppDownloadLogic::GetAppName("com.one"), "One");
    EXPECT_EQ(AppDownloadLogic::GetLocalPath("com.one"), (m_Data.path() / "").string() + "Download/com.one_3.apk");
    EXPECT_EQ(StoreQueries(*m_Cloud), 2u) << "one query per pending id";
    EXPECT_NE(m_Cloud->Requests().at(0).path.find("/us"), std::string::npos) << "English texts ask for \"us\"";
}

TEST_F(AppDownloadLogicTest, A404OfAMalformedAddressKeepsThePendingIds) {
    Platform::SaveSystem::Instance().Save(AppDownloadLogic::kSaveKey, std::vector<std::string>{"1"},
                                          AppDownloadLogic::kSaveFile);
    CloudEndpoints endpoints = CloudEndpoints::Local(m_Cloud->BaseUrl());
    // Without its last slash the address runs into the next part and gives "/arout/". The 404 that
    // follows says nothing about the app, so its id must stay pending.
    endpoints.release.arService.pop_back();  // ".../release/ar": every path it asks is unknown
    CloudEndpoints::Install(endpoints);
    VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    AppDownloadLogic::Initialized();
    FinishTableRead();
    // The log line shows that the failed reply was handled; the two frames after it give a wrong
    // removal time to reach the saved list.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Log.Contains("## Network Log ## Url:"); }));
    RunFrames(2);
    EXPECT_NE(m_Cloud->Requests().at(0).path.find("/arout/"), std::string::npos);
    EXPECT_EQ(SavedList(), std::vector<std::string>{"1"});
}

TEST_F(AppDownloadLogicTest, AFailedTransferAtStartUpKeepsThePendingIds) {
    Platform::SaveSystem::Instance().Save(AppDownloadLogic::kSaveKey, std::vector<std::string>{"1", "2"},
                                          AppDownloadLogic::kSaveFile);
    UseCloud("http://127.0.0.1:1");
    AppDownloadLogic::Initialized();
    FinishTableRead();
    // One error for each pending id. Waiting for both makes sure that neither failure is still
    // under way when the list is read.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Log.Count("## Network Error##") == 2; }));
    RunFrames(2);
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(AppDownloadLogic::AppInfoDataDic.empty());
}

TEST_F(AppDownloadLogicTest, ASavedChineseLanguageAsksInChineseWhenTheTablesAreReadAfterStartUp) {
    using VadevFramework::I18Manager;
    FinishTableRead();  // the English tables of the fixture's start-up
    // The language is process-wide, so it is noted here and set back at the end.
    const std::string previousPrefix = I18Manager::Instance().LangugePrefix();
    // Written before I18Manager's Initialized(), which takes the language from this key.
    Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, static_cast<int>(Engine::SystemLanguage::ChineseSimplified));
    I18Manager::Instance().Initialized();
    VadevFramework::TableModule::Reset();  // a start-up whose tables are still being read
    m_CloudData.Write("store/1.json", R"({"appId":"1","appName":"One",
        "appPackageList":[{"appPackagePath":"com.one","appPackageVersionCode":3}]})");
    Platform::SaveSystem::Instance().Save(AppDownloadLogic::kSaveKey, std::vector<std::string>{"1"},
                                          AppDownloadLogic::kSaveFile);
    AppDownloadLogic::Initialized();
    AppDownloadLogic::Initialized();  // a second start-up asks once too
    // Gives a query sent too early three frames to show itself at the server.
    RunFrames(3);
    EXPECT_EQ(StoreQueries(*m_Cloud), 0u) << "nothing is asked before the tables are read";

    VadevFramework::TableModule::Initialized();
    FinishTableRead();
    ASSERT_TRUE(NimboTest::RunFramesUntil([] { return !AppDownloadLogic::AppInfoDataDic.empty(); }));
    // Initialized() ran twice with one id pending, so a count of 1 shows that the second call
    // replaced or joined the first instead of adding a query.
    EXPECT_EQ(StoreQueries(*m_Cloud), 1u);
    EXPECT_TRUE(m_Cloud->Requests().back().path.ends_with("/1/cn")) << m_Cloud->Requests().back().path;
    I18Manager::Instance().SetLang(previousPrefix);
}

}  // namespace
}  // namespace Nimbo
