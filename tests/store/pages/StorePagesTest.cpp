/*
 * Sets up and takes down the local cloud behind the store page tests and writes the JSON it
 * serves. SetUp builds on the library fixture, starts the cloud over a temporary folder and points
 * the endpoints at it; Answer and StoreRecord then write into that folder, so they are called
 * before the page asks. The details command is replaced by one that notes its app id in a list
 * shared by all tests of the process and cleared in SetUp. Settle joins the two sides by running
 * frames until a condition holds.
 */
#include "store/pages/StorePagesTest.h"

#include "framework/core/Container.h"
#include "framework/textures/TextureLoader.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/ICommand.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"

namespace NimboTest {
namespace {

class RecordedDetails : public Nimbo::ICommand {
public:
    explicit RecordedDetails(std::string appId) : m_AppId(std::move(appId)) {}
    void Execute() override;
    void Undo() override {}

private:
    std::string m_AppId;
};

}  // namespace

// The list is a function-local static, so the command objects, which know no fixture instance, can
// reach it through the class.
std::vector<std::string>& StorePagesTest::DetailsOpened() {
    static std::vector<std::string> opened;
    return opened;
}

void RecordedDetails::Execute() { StorePagesTest::DetailsOpened().push_back(m_AppId); }

void StorePagesTest::SetUp() {
    LibraryTest::SetUp();
    Nimbo::Toast::Reset();
    DetailsOpened().clear();
    m_Cloud = std::make_unique<Platform::LocalCloud>(m_Data.path().string());
    ASSERT_TRUE(m_Cloud->Start());
    using VadevFramework::NetworkModule::CloudEndpoints;
    // The cloud must be running by now, as the endpoints are made from the base address it
    // reports.
    CloudEndpoints::Install(CloudEndpoints::Local(m_Cloud->BaseUrl()));
    VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    // Registered after LibraryTest::SetUp has made the store's registrations, so that the
    // recording command is the one in force.
    Nimbo::CommandFactory::Provide("AppDetails",
                                   Nimbo::CommandFactory::TextBuilder([](const std::string& appId, Nimbo::UseType) {
                                       return std::make_shared<RecordedDetails>(appId);
                                   }));
}

// The order matters: the pages go first and get a frame to finish, then the texture loader and the
// library fixture, and only then the cloud they may still be asking. The endpoints are emptied
// last, so no later test is left with the address of a stopped cloud.
void StorePagesTest::TearDown() {
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(1);
    VadevFramework::TextureLoader::Shutdown();
    LibraryTest::TearDown();
    m_Cloud.reset();
    VadevFramework::NetworkModule::CloudEndpoints::Install({});
    Nimbo::Toast::Reset();
}

StorePagesTest::json StorePagesTest::Group(const std::string& type, const std::string& name, int items,
                                           int resourceId) {
    // Group("B-3", "Picks", 1) gives one item titled "B-3 0" with app id "B-3-0"; zero items leave
    // an empty array for the caller to fill.
    json group{{"resourceId", resourceId}, {"type", type}, {"name", name}, {"cardContents", json::array()}};
    for (int i = 0; i < items; ++i)
        group["cardContents"].push_back({{"title", type + " " + std::to_string(i)},
                                         {"type", 2},
                                         {"resourceUrl", type + "-" + std::to_string(i)},
                                         {"postImage", ""}});
    return group;
}

void StorePagesTest::Answer(const json& groups) {
    m_Data.Write(
        "media/application.json",
        json{{"code", "0"}, {"errorCode", nullptr}, {"message", "ok"}, {"requestId", "r"}, {"object", groups}}.dump());
}

void StorePagesTest::StoreRecord(const std::string& appId, const std::string& package, int versionCode,
                                 const std::string& name, std::int64_t modified) {
    // json::array fixes the package list as an array of one object; with bare braces the JSON
    // library would choose between array and object by itself.
    json record{{"appId", appId},
                {"appName", name},
                {"languageType", "us"},
                {"storeAppPrice", 0},
                {"appIconOssUrl", ""},
                {"appPackageList", json::array({{{"appPackagePath", package},
                                                 {"appPackageVersionCode", versionCode},
                                                 {"gmtModified", modified},
                                                 {"appPackageOssUrl", "http://127.0.0.1:9/" + package + ".apk"}}})}};
    m_Data.Write("store/" + appId + ".json", record.dump());
}

std::vector<std::string> StorePagesTest::Names(Engine::Transform* parent) {
    std::vector<std::string> names;
    // A null parent gives an empty list, so the result of a failed Find can be passed in directly.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->GetChild(i)->IsAlive() && parent->GetChild(i)->gameObject()->activeSelf())
            names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
}

std::string StorePagesTest::LastToast() { return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content(); }

void StorePagesTest::Settle(const std::function<bool()>& done) {
    // A condition that is not met in time fails the test and leaves this helper. After success ten
    // more frames run, so that work still under way, such as a second card or a late toast, shows
    // before the caller checks.
    ASSERT_TRUE(RunFramesUntil(done));
    RunFrames(10);
}

}  // namespace NimboTest
