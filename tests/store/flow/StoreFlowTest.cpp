/*
 * Builds the surroundings the store flow tests run in: a data folder per setup, a simulated
 * Android side, a local cloud serving one app, and a recorder for usage events. SetUp() and
 * TearDown() can be called repeatedly within one test, because they reset the shell's static state
 * and number the data folders. Record(), ApkPath() and ApkBytes() describe the same app the cloud
 * serves and have to agree with each other. The remaining helpers plant files or installs and turn
 * what the flow did into plain strings to compare.
 */
#include "store/flow/StoreFlowTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/MD5.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/AppModel.h"
#include "shell/apps/InstallAppController.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/sdk/SDKConfig.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"

namespace NimboTest {

using Nimbo::AppDownloadLogic;
using VadevFramework::NetworkModule::AppInfoData;
using VadevFramework::NetworkModule::CloudEndpoints;
using VadevFramework::NetworkModule::NetworkUtility;

// The order matters: the data path comes before whatever reads saves, the recorder and the config
// before analytics starts, and the cloud before its address is handed to the endpoints.
void StoreFlowTest::SetUp() {
    ScreenTest::SetUp();
    m_SavedPersistent = Engine::Application::persistentDataPath();
    // A test that sets up again starts over in a data folder of its own (the
    // save files are read again for a new folder only).
    m_Root = m_Data.path() / ("run" + std::to_string(++m_Runs));
    m_Events.clear();
    // Downloads are expected in m_Root/Download, beside this Android folder, which is where
    // ApkPath() looks for them.
    Engine::Application::SetPersistentDataPath((m_Root / "Android" / "data" / "x" / "files").string());
    std::filesystem::create_directories(Engine::Application::persistentDataPath());
    // Preferences read under the former path would otherwise carry over into this run.
    Engine::PlayerPrefs::Reload();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Nimbo::AndroidUtils::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::Toast::Reset();
    AppDownloadLogic::Reset();
    // Header rows and no entries: the tests compare with keys such as "DownloadPause" and
    // "appUpdate", not with translations.
    VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\n");

    auto config = std::make_shared<VadevFramework::SDKAdapter::SDKConfig>();
    config->dataAnalysis.usageAnalyticsConfig.androidAppKey = "store-test-key";
    Engine::Resources::Add("SDKConfig", config);
    m_Analytics = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    Platform::UsageAnalyticsSdk::Install(m_Analytics);

    // The side outlives a test that sets up again: the app is not on the phone.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        device.installedPackages.erase(kPackage);
        std::erase_if(device.installedApps, [](const auto& app) { return app.value("packageName", "") == kPackage; });
    });
    // InstallRequests() and OpenCalls() read this journal from its start, so leftovers of an
    // earlier run would be counted.
    m_Side.ClearJournal();
    m_Side.Start();
    Nimbo::AndroidMessageHandler::Instance().Initialized();
    Nimbo::InstallAppController::Instance().Initialized();
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().Init();

    m_CloudData.Write("files/star.apk", ApkBytes());
    // Hashed from the file just written, so the store answer matches what the cloud serves. Its
    // path, version 3 and size have to stay in step with Record().
    const std::string md5 = VadevFramework::MD5::GetMD5HashFromFile(m_CloudData.File("files/star.apk"));
    m_CloudData.Write("store/1001.json", R"({"appId":"1001","languageType":"us","appName":"Star",
        "appPackageList":[{"appPackagePath":"com.test.star","appPackageVersionCode":3,
        "appPackageOssUrl":"{{base}}/files/star.apk","md5":")" +
                                             md5 + R"(","appPackageSize":)" + std::to_string(kApkSize) + "}]}");
    m_Cloud = std::make_unique<Platform::LocalCloud>(m_CloudData.path().string());
    // The base address used below comes from the started cloud; a fatal failure here ends the
    // setup at once.
    ASSERT_TRUE(m_Cloud->Start());
    CloudEndpoints::Install(CloudEndpoints::Local(m_Cloud->BaseUrl()));
    NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);

    // Registered last, so events sent during the setup do not end up in m_Events.
    for (auto event : {VadevFramework::ViewEventID::AddDownloadApp, VadevFramework::ViewEventID::DeleteHomeApp})
        m_Listeners.Register(event, VadevFramework::OnEvent::Bind<&StoreFlowTest::OnEvent>(this));
    m_Listeners.Register(VadevFramework::AppEventID::OpenApp,
                         VadevFramework::OnEvent::Bind<&StoreFlowTest::OnEvent>(this));
}

void StoreFlowTest::TearDown() {
    // Listeners go first, so nothing sent while cleaning up is recorded.
    m_Listeners.UnRegisterAll();
    // Running transfers are removed while the dictionary still lists them and the cloud is still
    // up; Reset() comes after.
    for (const auto& [path, file] : AppDownloadLogic::DownLoadFileDic)
        if (file) file->AsyncRemove();
    AppDownloadLogic::Reset();
    m_Side.Stop();
    m_Cloud.reset();
    // The installed endpoints still point at the cloud destroyed above.
    CloudEndpoints::Install({});
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::AndroidUtils::Reset();
    Platform::UsageAnalyticsSdk::Install(nullptr);
    VadevFramework::SDKAdapter::SDKConfig::Reset();
    Platform::MainThreadDispatcher::Clear();
    // The path goes back before the reload, so the preferences are read from the folder that was
    // in use before the test.
    Engine::Application::SetPersistentDataPath(m_SavedPersistent);
    Engine::PlayerPrefs::Reload();
    ScreenTest::TearDown();
}

// One handler serves two families of event ids: OpenApp carries an installed model, the other two
// a store record. A null object is written as "?", so a wrong parameter shows as a readable
// mismatch and not as a crash.
void StoreFlowTest::OnEvent(int key, const Engine::ObjectArray& param) {
    std::string text;
    if (key == static_cast<int>(VadevFramework::AppEventID::OpenApp)) {
        auto model = param.at(0).AsObject<Nimbo::AppModel>();
        text = "OpenApp(" + (model ? model->packageName : std::string("?")) + ")";
    } else {
        auto record = param.at(0).AsObject<AppInfoData>();
        text = Engine::EnumToString(static_cast<VadevFramework::ViewEventID>(key)) + "(" +
               (record && record->data ? record->data->appId : std::string("?")) + ")";
    }
    m_Events.push_back(text);
}

// The MD5 is computed from the served file on every call. A test that changes that file therefore
// gets a different record afterwards, though the size stays kApkSize.
std::shared_ptr<AppInfoData> StoreFlowTest::Record(double price) const {
    auto record = std::make_shared<AppInfoData>();
    record->data.emplace();
    record->data->appId = kAppId;
    record->data->languageType = "us";
    record->data->appName = kAppName;
    record->data->storeAppPrice = price;
    auto& package = record->data->appPackageList.emplace_back();
    package.appPackagePath = kPackage;
    package.appPackageVersionCode = kVersion;
    package.appPackageOssUrl = m_Cloud->BaseUrl() + "/files/star.apk";
    package.appPackageSize = static_cast<std::int64_t>(kApkSize);
    package.md5 = VadevFramework::MD5::GetMD5HashFromFile(m_CloudData.File("files/star.apk"));
    return record;
}

// The version is written out as 3 in the name, com.test.star_3.apk, so it has to change together
// with the record's version.
std::string StoreFlowTest::ApkPath() const {
    return (m_Root / "Download" / (std::string(kPackage) + "_3.apk")).string();
}

std::string StoreFlowTest::ApkBytes() const {
    std::string bytes(kApkSize, '\0');
    // A fixed pattern, the same on each call: byte 1 is 131, and byte 7 is 917 + 1 = 918, which
    // leaves 150. Without the i / 7 term it would repeat every 256 bytes, and a piece resumed at a
    // wrong offset could go unnoticed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

void StoreFlowTest::PutApk(const std::string& bytes, const std::string& suffix) const {
    std::filesystem::create_directories(m_Root / "Download");
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // The suffix "_0" makes it a partial download.
    std::ofstream(ApkPath() + suffix, std::ios::binary) << bytes;
}

bool StoreFlowTest::ApkOnDisk() const { return std::filesystem::exists(ApkPath()); }

// Writes the app to both the phone's list and the shell's own list, which spares the test a round
// of messages. The shell's list is replaced, so the app is its single entry.
void StoreFlowTest::InstallOnPhone(std::int64_t versionCode) {
    m_Side.ChangeDevice([&](Platform::AndroidDevice& device) {
        device.installedApps.push_back(
            {{"packageName", kPackage}, {"appName", kAppName}, {"appFamily", 1}, {"versionCode", versionCode}});
    });
    auto model = std::make_shared<Nimbo::AppModel>();
    model->packageName = kPackage;
    model->appName = kAppName;
    model->appFamily = 1;
    model->versionCode = versionCode;
    Nimbo::InstallAppController::Instance().SetAppModelList(Nimbo::AppList{model});
}

std::vector<std::string> StoreFlowTest::SavedPending() {
    // The default differs from an empty list, so a caller can tell a saved empty list from a key
    // that was never written.
    return Platform::SaveSystem::Instance().Load<std::vector<std::string>>(
        AppDownloadLogic::kSaveKey, {"nothing saved"}, AppDownloadLogic::kSaveFile);
}

// Gives type and content as "warning:PhoneBuy", or an empty string when the view has no state or
// is not active. The model is read after that test, as it may still hold an older toast.
std::string StoreFlowTest::IconToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kIconToastView);
    if (!state || !state->active) return "";
    auto model = VadevFramework::Container::Resolve<Nimbo::IToastModel>();
    return Engine::EnumToString(model->Type()) + ":" + model->Content();
}

std::string StoreFlowTest::TextToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kToastView);
    if (!state || !state->active) return "";
    return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content();
}

std::vector<std::string> StoreFlowTest::InstallRequests() const {
    std::vector<std::string> requests;
    // Recognizes an install request by its message name anywhere in the text, and keeps the whole
    // text so that tests can look at the path inside.
    for (const std::string& text : m_Side.SentTexts())
        if (text.find("PACKAGE_UPDATE") != std::string::npos) requests.push_back(text);
    return requests;
}

std::vector<std::string> StoreFlowTest::OpenCalls() const {
    std::vector<std::string> calls;
    for (const Platform::JavaCallRecord& call : m_Side.Calls())
        if (call.member == "openTmxApp") calls.push_back(call.args.dump());
    return calls;
}

std::vector<std::string> StoreFlowTest::UsageEvents() const {
    std::vector<std::string> events;
    // The size test keeps calls with fewer than two arguments out, since both are joined, as in
    // "Nimbo_Applist/Star".
    for (const auto& record : m_Analytics->Records())
        if (record.call == "event" && record.args.size() >= 2) events.push_back(record.args[0] + "/" + record.args[1]);
    return events;
}

void StoreFlowTest::SettleSide() {
    // An answer handled in a frame can make the shell send something new, so waiting for the side
    // and running a frame alternate, three rounds in all.
    for (int i = 0; i < 3; ++i) {
        m_Side.WaitIdle();
        RunFrames(1);
    }
}

}  // namespace NimboTest
