/*
 * Prepares the store library for a test and reads back what its grid shows. SetUp clears the
 * process-wide state, starts the simulated Android side and registers a fake voice logic, a new
 * app model and an empty favourites model. Tests then fill the sources with BuiltIns() and
 * SetInstalled(), show the grid with Open(), and read it through View(), Presenter() and Tiles().
 * TearDown destroys the views first and then resets the same shared state.
 */
#include "store/library/LibraryTest.h"

#include "engine/assets/TextAsset.h"
#include "engine/canvas/Text.h"
#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/tables/TDLanguage.h"
#include "platform/save/SaveSystem.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/touch/GestureSource.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/apps/InstallAppController.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/CommandRunner.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/favourites/BrowserFavModel.h"
#include "shell/registry/CommandRegister.h"
#include "shell/registry/ViewId.h"
#include "store/BuiltInAppModel.h"
#include "store/StoreClasses.h"
#include "store/library/AppNodeList.h"
#include "store/library/BuiltInAppPresenter.h"
#include "store/library/BuiltInAppView.h"
#include "store/library/StoreAppTMXNode.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {

void LibraryTest::SetUp() {
    ScreenTest::SetUp();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Platform::GestureSource::Reset();
    Nimbo::AndroidUtils::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::AppDownloadLogic::Reset();
    // Tests may change the channel, and it is static, so each test has to start from the same
    // value.
    Nimbo::AppDownloadLogic::BuildChannel = "common";
    Nimbo::CommandRegister::RegistAll();
    m_Side.Start();
    VadevFramework::TDLanguageTable::Parse(
        "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\nLabInstall\tInstall\ndownloading\tDownloading\n"
        "DownloadPause\tPaused\n");
    m_Voice = std::make_shared<VoiceWordsFake>();
    VadevFramework::Container::RegistSingleton<Nimbo::IOfflineVoiceCommandLogic>(m_Voice);
    VadevFramework::Container::RegistSingleton<Nimbo::IBuiltInAppModel>(std::make_shared<Nimbo::BuiltInAppModel>());
    // Favourites are saved under one key per url plus a key for the list of urls. The list is read
    // first and its own key deleted last, because it is the only record of which url keys exist.
    auto& save = Platform::SaveSystem::Instance();
    for (const std::string& url : save.Load<std::vector<std::string>>(Nimbo::BrowserFavModel::m_HomeFavKey, {},
                                                                      Nimbo::BrowserFavModel::m_HomeFavSavePath))
        save.DeleteKey(url, Nimbo::BrowserFavModel::m_HomeFavSavePath);
    save.DeleteKey(Nimbo::BrowserFavModel::m_HomeFavKey, Nimbo::BrowserFavModel::m_HomeFavSavePath);
    // Created after the saved keys are gone, so that it cannot pick up pins from an earlier test.
    // The test keeps the same object that the container hands to the shell.
    auto favs = std::make_shared<Nimbo::BrowserFavModel>();
    m_Favs = favs;
    VadevFramework::Container::RegistSingleton<Nimbo::IBrowserFavModel>(favs);
}

void LibraryTest::ProvideClasses() { Nimbo::StoreClasses::Provide(); }

void LibraryTest::TearDown() {
    // Views are destroyed, and a frame run, while the side and the models they may still use are
    // in place; only then is the shared state reset.
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(1);
    m_Side.Stop();
    Nimbo::AppDownloadLogic::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::AndroidUtils::Reset();
    Platform::GestureSource::Reset();
    Platform::MainThreadDispatcher::Clear();
    ScreenTest::TearDown();
}

// The version code is 1, below the 2 that Record() gives, so a record for the same package counts
// as newer than the installed app.
std::shared_ptr<Nimbo::AppModel> LibraryTest::XRApp(const std::string& package) {
    auto model = std::make_shared<Nimbo::AppModel>();
    model->packageName = model->appName = package;
    model->appFamily = Nimbo::AppModel::kXRFamily;
    model->versionCode = 1;
    return model;
}

std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> LibraryTest::Record(const std::string& appId,
                                                                                const std::string& package) {
    auto record = std::make_shared<VadevFramework::NetworkModule::AppInfoData>();
    // The data is optional and empty in a new record, so it must be created before its fields are
    // set.
    record->data.emplace();
    record->data->appId = appId;
    // The package also serves as the app's name, so a download tile reads as its package in
    // Tiles().
    record->data->appName = package;
    record->data->languageType = "us";
    VadevFramework::NetworkModule::AppPackageInfo info;
    info.appPackagePath = package;
    info.appPackageVersionCode = 2;
    info.appPackageOssUrl = "http://127.0.0.1:9/" + package + ".apk";
    record->data->appPackageList.push_back(info);
    return record;
}

// A count of 2 gives two entries, B0 and B1, with the comma written before every entry but the
// first; 0 gives an empty list, "[]". Call it before Open(), which shows the list found at that
// time.
void LibraryTest::BuiltIns(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"packageName":"B)" + std::to_string(i) + R"(","appName":"B)" +
                std::to_string(i) + R"(","appFamily":-1})";
    Engine::Resources::Add(Nimbo::InstallAppController::kInsideARAppListResource,
                           std::make_shared<Engine::TextAsset>(list + "]"));
}

void LibraryTest::SetInstalled(const Nimbo::AppList& apps) {
    Nimbo::InstallAppController::Instance().SetAppModelList(apps);
}

// Goes through the same command the shell uses. Sixty frames let the opening and the filling of
// tiles finish, so callers can check the grid at once.
void LibraryTest::Open() {
    Nimbo::CommandRunner::Execute(Nimbo::CommandID::BuiltInApp);
    RunFrames(60);
}

void LibraryTest::Hide() {
    VadevFramework::UIManager::Instance().Quit(static_cast<int>(Nimbo::ViewId::BuiltInAppView),
                                               VadevFramework::QuitOptions::LeaveStack);
    RunFrames(30);
}

// Works only while the UI manager holds the view, so Open() has to come first. The view is still
// held after Hide(). Casting to a reference throws on a wrong type instead of returning null.
Nimbo::BuiltInAppView& LibraryTest::View() {
    auto view = VadevFramework::UIManager::Instance().State().HeldView(static_cast<int>(Nimbo::ViewId::BuiltInAppView));
    return dynamic_cast<Nimbo::BuiltInAppView&>(*view);
}

Nimbo::BuiltInAppPresenter& LibraryTest::Presenter() {
    return dynamic_cast<Nimbo::BuiltInAppPresenter&>(*View().Presenter());
}

// Joins the labels in grid order, such as "B0|A". A tile without a text label appears as "?", so
// it is still noticed, and an empty grid gives "".
std::string LibraryTest::Tiles() {
    std::string joined;
    for (const auto& tile : View().GetAppNodeList()->IconList()) {
        Engine::Transform* label = tile->transform()->Find("Text");
        auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
        joined += (joined.empty() ? "" : "|") + (text ? text->text() : std::string("?"));
    }
    return joined;
}

int LibraryTest::TileCount() { return static_cast<int>(View().GetAppNodeList()->IconList().size()); }

// At rest this is -1920 times the page: 0 on the first, -1920 on the second. Values in between
// mean that a turn is still running.
float LibraryTest::ContentX() { return View().Content()->localPosition().x; }

Nimbo::StoreAppTMXNode* LibraryTest::Tile(const std::string& package) { return Presenter().StoreAppNode(package); }

}  // namespace NimboTest
