// The host's start-up resume of pending store downloads, in a process of its
// own: a record from outside must never bring the host down.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NimboProcess.h"
#include "engine/core/Application.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/save/SaveSystem.h"
#include "shell/download/AppDownloadLogic.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

using NimboTest::NimboProcess;

constexpr const char* kStartedLine = "DeviceInfoManager";

class HostPendingDownloadTest : public testing::Test {
protected:
    std::string Data() const { return m_Folder.File("data"); }
    std::string ErrorFile() const { return m_Folder.File("stderr"); }
    std::string Errors() const {
        std::stringstream text;
        text << std::ifstream(ErrorFile()).rdbuf();
        return text.str();
    }

    // A store of one app whose first package has this name.
    void WriteStoreRecord(const std::string& appId, const std::string& packageName) const {
        m_Folder.Write("cloud/store/" + appId + ".json",
                       R"({"appId":")" + appId + R"(","appName":"Long","appPackageList":[{"appPackagePath":")" +
                           packageName + R"(","appPackageVersionCode":1,"appPackageOssUrl":"{{base}}/files/x.apk"}]})");
    }

    // The app id as the store flow leaves it pending, in the host's data folder.
    void SavePending(const std::string& appId) const {
        const std::string previous = Engine::Application::persistentDataPath();
        std::filesystem::create_directories(Data());
        Engine::Application::SetPersistentDataPath(Data());
        ASSERT_TRUE(Platform::SaveSystem::Instance().Save(
            Nimbo::AppDownloadLogic::kSaveKey, std::vector<std::string>{appId}, Nimbo::AppDownloadLogic::kSaveFile));
        Engine::Application::SetPersistentDataPath(previous);
    }

    NimboTest::TempFolder m_Folder;
};

TEST_F(HostPendingDownloadTest, APendingAppWithAnOverlongPackageNameIsRefusedAndTheHostRunsOn) {
    WriteStoreRecord("4242", std::string(30'000, 'a'));
    SavePending("4242");
    Platform::LocalCloud cloud(m_Folder.File("cloud"));
    ASSERT_TRUE(cloud.Start());

    NimboProcess nimbo({"--frames", "100000000", "--data", Data(), "--cloud", cloud.BaseUrl()}, ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStartedLine)) << Errors();
    // Frames until the record has come back and been read.
    const bool refused = NimboProcess::WaitUntil([&] {
        nimbo.Write("+1\n");
        return Errors().find("(30000 characters) is not a package name") != std::string::npos;
    });
    EXPECT_TRUE(refused) << Errors().substr(0, 4000);
    nimbo.Write("{\"type\":\"HOME\"}\n+1\n");
    EXPECT_TRUE(nimbo.ReadUntil("HOME_RECEIVE")) << Errors().substr(0, 4000);
    nimbo.Signal(SIGTERM);
    const std::optional<int> status = nimbo.WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << (WIFSIGNALED(*status) ? "killed by signal " + std::to_string(WTERMSIG(*status)) : "exit status");
}

}  // namespace
}  // namespace NimboHost
