/*
 * Runs a real HTTPS server on a local port in its own thread and asks it for a store record
 * through the cloud client, once with the test's authority configured and once without. SetUp
 * makes the certificate files, binds the port and waits until the server runs; UseCloud then
 * installs an address containing that port, and Ask sends the query and runs frames until the
 * answer is in.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/threading/MainThreadDispatcher.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/cloud/QueryAppInfoTask.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestAuthority.h"

namespace VadevFramework::NetworkModule {
namespace {

// A store on HTTPS whose certificate comes from an authority the test makes.
class CloudOverHttpsTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        m_Files = NimboTest::TestAuthority::Make(m_Folder.path());
        m_Server = std::make_unique<httplib::SSLServer>(m_Files.certificate.c_str(), m_Files.key.c_str());
        m_Server->set_keep_alive_max_count(1);  // stopping never waits on an idle connection
        // The pattern starts with the release/ar folders that CloudEndpoints::Local puts in front,
        // so the query must go through the installed release set to find this route.
        m_Server->Get(R"(/release/ar/out/storeApp/previewStoreAppInfo/(\d+)/us)", [](const httplib::Request&,
                                                                                     httplib::Response& response) {
            response.set_content(R"({"code":200,"data":{"appId":"5","appName":"Secure"}})", "application/json");
        });
        // Binding happens here and not in the thread, so the port is known before a test builds an
        // address from it. The system picks a free one.
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, hence the thread. The loop below holds
        // SetUp back until the server runs, so neither a request nor stop can come too early.
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // The order matters: the thread leaves its listening call only after stop, so joining
        // first would wait forever.
        m_Server->stop();
        m_Thread.join();
        CloudEndpoints::Install({});
        NetworkUtility::SetMode(NetworkMode::Release);
        NimboTest::EngineTest::TearDown();
    }

    // An empty authorityFile leaves the client with the system's authorities alone.
    void UseCloud(const std::string& authorityFile) {
        CloudEndpoints endpoints = CloudEndpoints::Local("https://127.0.0.1:" + std::to_string(m_Port));
        endpoints.authorityFile = authorityFile;
        CloudEndpoints::Install(endpoints);
        NetworkUtility::SetMode(NetworkMode::Release);
    }

    // Waits for the answer before returning, since the callback writes to locals. The task is a
    // temporary that is gone after its statement, so the reply must reach the callback without it.
    std::pair<bool, std::shared_ptr<AppInfoData>> Ask() {
        int calls = 0;
        std::pair<bool, std::shared_ptr<AppInfoData>> answer;
        QueryAppInfoTask().Query("5", "us", [&](bool ok, std::shared_ptr<AppInfoData> record, long) {
            ++calls;
            answer = {ok, std::move(record)};
        });
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return calls > 0; }));
        return answer;
    }

    NimboTest::TempFolder m_Folder;
    NimboTest::TestAuthority m_Files;
    NimboTest::LogCapture m_Log;
    std::unique_ptr<httplib::SSLServer> m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

TEST_F(CloudOverHttpsTest, TheConfiguredAuthorityIsTrustedAndTheCertificateStillChecked) {
    UseCloud(m_Files.authority.string());
    auto [trusted, record] = Ask();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(record->data->appName, "Secure");

    // Server and certificate stay the same and only the authority is taken away, so the failure
    // comes from the certificate check. With one request per connection, this ask has to make its
    // own handshake.
    UseCloud("");
    auto [untrusted, nothing] = Ask();
    EXPECT_FALSE(untrusted) << "the system's authorities do not know the test's";
    EXPECT_FALSE(nothing);
    EXPECT_TRUE(m_Log.Contains("## Network Error## Cls:NetworkUtility Func:OnResponse"));
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
