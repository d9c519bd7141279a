/*
 * Starts the host's cloud with different configurations and checks which endpoints it installs and
 * what its local cloud serves. Queries and texture loads answer through callbacks, so each test
 * runs frames until its callback has been called and only then reads the result. The endpoints and
 * network mode are process-wide, which is why the fixture resets them after every test.
 */
#include "HostCloud.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/textures/HttpTextureLoader.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/QueryAppInfoTask.h"
#include "shell/cloud/QueryMediaDisplayTask.h"
#include "shell/cloud/StrDef.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

using VadevFramework::NetworkModule::CloudEndpoints;
using VadevFramework::NetworkModule::StrDef;

class HostCloudTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        // Drops work that an earlier test may have left queued, so that its callbacks cannot run
        // during this test's frames.
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        // A variable set in the developer's shell would otherwise count as a configuration and
        // keep the local cloud from being chosen.
        unsetenv(CloudEndpoints::kEnvironmentVariable);
    }
    void TearDown() override {
        // Installing an empty set of endpoints and going back to Release undoes what Start
        // changed, before the engine fixture itself is torn down.
        CloudEndpoints::Install({});
        StrDef::ChangeMode(VadevFramework::NetworkModule::NetworkMode::Release);
        NimboTest::EngineTest::TearDown();
    }

    NimboTest::TempFolder m_Data;
    NimboTest::LogCapture m_Log;
};

TEST_F(HostCloudTest, WithNoConfigurationTheLocalCloudAnswersStoreQueriesFromItsSamples) {
    HostCloud cloud;
    ASSERT_TRUE(cloud.Start(std::nullopt, m_Data.path().string(), NIMBO_LOCAL_CLOUD_DIR));
    EXPECT_TRUE(m_Log.Contains("nimbo: no cloud is configured; the local cloud serves at http://127.0.0.1:"));
    int calls = 0;
    std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> record;
    VadevFramework::NetworkModule::QueryAppInfoTask().Query(
        "1001", "us", [&](bool ok, std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> answer, long) {
            // Counted on failure too, so a failed query ends the wait and shows up in the record
            // check below instead of as a timeout.
            ++calls;
            if (ok) record = std::move(answer);
        });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return calls > 0; }));
    ASSERT_TRUE(record && record->data);
    EXPECT_EQ(record->data->appName, "Star Trail");
    ASSERT_FALSE(record->data->appPackageList.empty());
    // The base is read from the installed endpoint instead of being written out, because the port
    // is not known to the test. Cutting at "/release/" leaves just the scheme, host and port.
    const std::string base = StrDef::AR_SERVICE().substr(0, StrDef::AR_SERVICE().find("/release/"));
    EXPECT_EQ(record->data->appPackageList[0].appPackageOssUrl, base + "/files/com.quorvel.sample.startrail_3.apk")
        << "the sample APK is served by the same local cloud";
}

TEST_F(HostCloudTest, TheLocalCloudsHomePageHasEveryBlockTypeAndPostersThatDecode) {
    HostCloud cloud;
    ASSERT_TRUE(cloud.Start(std::nullopt, m_Data.path().string(), NIMBO_LOCAL_CLOUD_DIR));
    using VadevFramework::NetworkModule::QueryMediaDisplayTask;
    std::shared_ptr<QueryMediaDisplayTask::Result> answer;
    bool answered = false;
    QueryMediaDisplayTask().Query({{"nimbo", "en"}, "home"},
                                  [&](bool ok, std::shared_ptr<QueryMediaDisplayTask::Result> r) {
                                      answered = true;
                                      if (ok) answer = std::move(r);
                                  });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return answered; }));
    ASSERT_TRUE(answer && answer->Object);
    std::set<std::string> types;
    // A set, so a poster shared by several cards is loaded once and the set's size equals the
    // number of callbacks to wait for.
    std::set<std::string> posters;
    for (const auto& group : *answer->Object) {
        types.insert(group.type);
        for (const auto& card : group.cardContents) posters.insert(card.postImage);
    }
    for (const char* type : {"A-1", "A-2", "A-3", "A-4"}) EXPECT_TRUE(types.count(type)) << type;
    VadevFramework::HttpTextureLoader loader;
    int decoded = 0;
    int failed = 0;
    for (const std::string& poster : posters)
        loader.Load(poster, [&](std::shared_ptr<Engine::Texture2D> texture) { ++(texture ? decoded : failed); });
    // The callbacks hold references to the local counters, so every load has to finish before the
    // test ends. Successes and failures both count, so one bad poster does not stall the wait.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return decoded + failed == static_cast<int>(posters.size()); }));
    EXPECT_EQ(failed, 0);
    // Also catches a page without posters: the wait would end at once with 0 of 0, and failed
    // would be 0 as well.
    EXPECT_GE(decoded, 10);
}

TEST_F(HostCloudTest, AGivenAddressOrConfigurationIsUsedAndABrokenOneStopsTheHost) {
    HostCloud given;
    // A given address is used as the base, and the release mode and service path are appended to
    // it.
    ASSERT_TRUE(given.Start("http://10.1.2.3:8080", m_Data.path().string(), NIMBO_LOCAL_CLOUD_DIR));
    EXPECT_EQ(StrDef::AR_SERVICE(), "http://10.1.2.3:8080/release/ar/");

    HostCloud refused;
    // An address with an unsupported scheme makes Start fail; it does not fall back to the local
    // cloud.
    EXPECT_FALSE(refused.Start("ftp://x", m_Data.path().string(), NIMBO_LOCAL_CLOUD_DIR));

    // Written only now, into the data folder that Start searches when no address is given. The
    // file parses as JSON, but its empty release section is enough to make it broken.
    m_Data.Write(CloudEndpoints::kFileName, R"({"release": {}})");
    HostCloud broken;
    EXPECT_FALSE(broken.Start(std::nullopt, m_Data.path().string(), NIMBO_LOCAL_CLOUD_DIR));
    EXPECT_TRUE(m_Log.Contains("nimbo: the cloud configuration is broken:"));
}

}  // namespace
}  // namespace NimboHost
