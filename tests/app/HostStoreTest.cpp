// The host's "store" lines over the sample cloud and the simulated phone, in
// a process of its own that runs in real time, so that the download takes
// the time it takes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "NimboProcess.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

using NimboTest::NimboProcess;

TEST(HostStore, AStoreLineDownloadsTheAppWithItsProgressInstallsItAndTheNextOpensIt) {
    NimboTest::TempFolder folder;
    const std::string data = folder.File("data");
    NimboProcess nimbo({"--data", data}, folder.File("stderr"));
    auto errors = [&] {
        std::stringstream text;
        text << std::ifstream(folder.File("stderr")).rdbuf();
        return text.str().substr(0, 4000);
    };
    // The phone has collected its apps; then a tap on the sample app's button.
    nimbo.Write("{\"type\":\"APPLIST_INIT_FINISH\"}\nstore 1001\n");
    ASSERT_TRUE(nimbo.ReadUntil(R"({"store":{"app":"1001","text":"Downloading"}})")) << errors();
    ASSERT_TRUE(nimbo.ReadUntil(R"({"store":{"app":"1001","progress":1.0}})")) << errors();
    const std::string request = R"(\"mPackageName\":\"com.quorvel.sample.startrail\",\"mApkPath\":\")" + data +
                                R"(/Download/com.quorvel.sample.startrail_3.apk\",\"mFlag\":true)";
    ASSERT_TRUE(nimbo.ReadUntil(request)) << "the install request with the APK's path\n" << errors();
    // The phone installs it and answers "PACKAGE_UPDATE".
    ASSERT_TRUE(nimbo.ReadUntil(R"({"store":{"app":"1001","text":"Open"}})")) << errors();
    ASSERT_TRUE(nimbo.ReadUntil(R"({"analytics":"event","args":["Nimbo_ARStore","InstalledAndUpdate_Star Trail"]})"));
    // Half a second on, the shell has the installed app's record (its version), and a tap opens it.
    nimbo.Write("+1\n+30 store 1001\n");
    ASSERT_TRUE(nimbo.ReadUntil(R"("method":"openTmxApp","args":["com.quorvel.sample.startrail",null]})")) << errors();
    nimbo.Signal(SIGTERM);
    const std::optional<int> status = nimbo.WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace NimboHost
