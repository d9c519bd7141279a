#include "platform/http/HttpClientCurl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LocalHttpServer.h"
#include "support/TestImages.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

// A self-signed certificate for 127.0.0.1 that no trust store holds.
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUIsFZ/C7ZBzfrtlbywh66e2jmvFQwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIzMDA2MDM1NVoYDzIxMjYxMjA2
MDYwMzU1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATFOI+Ya17mIsSgH3pfhq9gFi2eu4UijAYE/lGFTCJBUFW7M2HA/PAn
ZpsIprAJFa5eK8wchdS9C2lFDMs+Lledo2QwYjAdBgNVHQ4EFgQUgvUZVrLg+wE4
wePb/dR2akGJn3swHwYDVR0jBBgwFoAUgvUZVrLg+wE4wePb/dR2akGJn3swDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IFkFaYCpSs1AKs5B0rjQstjyYWg41EOxlWJepk5E6KgtAiBNAlyxpCSUyC5NGsYp
m2AGi/nUpUsii6HdArrB1LzOmQ==
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgjHhbGdkWCLNUfzlQ
hGVMZF0YHB4ZNXoN2vUpGkkj8KKhRANCAATFOI+Ya17mIsSgH3pfhq9gFi2eu4Ui
jAYE/lGFTCJBUFW7M2HA/PAnZpsIprAJFa5eK8wchdS9C2lFDMs+Lled
-----END PRIVATE KEY-----
)";

class HttpClientCurlTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        MainThreadDispatcher::Clear();
        MainThreadDispatcher::Instance();
        auto& s = m_Server.server();
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Nimbo", "yes");
            res.set_content("0123456789", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            m_Server.gate().Pass();
            res.set_content("late", "text/plain");
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("only part of it", 15);
                return false;  // the connection drops before the 1000 bytes
            });
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string seen =
                req.get_header_value("Content-Type") + "|" + req.get_header_value("X-After") + "|" + req.body;
            res.set_content(seen, "text/plain");
        });
        m_Server.Start();
    }

    // Sends and runs frames until the completion has run; the response, or nothing when it never came.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        m_Client.Send(std::move(request), [&](const HttpResponse& r) { response = r; });
        NimboTest::RunFramesUntil([&] { return response.has_value(); });
        return response;
    }

    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }

    NimboTest::LocalHttpServer m_Server;
    HttpClientCurl m_Client;
};

TEST_F(HttpClientCurlTest, RepliesOfAnyStatusArriveWithStatusHeadersAndBody) {
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    for (const Case& c :
         {Case{"/text", 200, "0123456789"}, Case{"/missing", 404, "no such page"}, Case{"/moved", 200, "0123456789"}}) {
        auto response = Fetch(Get(m_Server.Url(c.path)));
        ASSERT_TRUE(response) << c.path;
        EXPECT_TRUE(response->transferred()) << c.path << ": " << response->error;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->body, c.body) << c.path;
    }
    auto response = Fetch(Get(m_Server.Url("/text")));
    EXPECT_EQ(response->Header("x-nimbo"), "yes");
    EXPECT_EQ(response->Header("Content-Length"), "10");
}

// (The test server drops headers without a value, so only the ones around it are seen.)
TEST_F(HttpClientCurlTest, PostCarriesItsHeadersAndBody) {
    HttpRequest request = Get(m_Server.Url("/echo"));
    request.method = HttpMethod::Post;
    request.headers = {{"Content-Type", "application/json"}, {"X-Empty", ""}, {"X-After", "after"}};
    request.body = R"({"intent":"x"})";
    auto response = Fetch(request);
    ASSERT_TRUE(response && response->transferred());
    EXPECT_EQ(response->body, R"(application/json|after|{"intent":"x"})");
}

TEST_F(HttpClientCurlTest, ByteRangeAsksForPartOfTheResource) {
    struct Case {
        HttpByteRange range;
        const char* body;
    };
    for (const Case& c : {Case{{2, 5}, "2345"}, Case{{7, std::nullopt}, "789"}}) {
        HttpRequest request = Get(m_Server.Url("/text"));
        request.range = c.range;
        auto response = Fetch(request);
        ASSERT_TRUE(response && response->transferred());
        EXPECT_EQ(response->status, 206);
        EXPECT_EQ(response->body, c.body);
    }
}

TEST_F(HttpClientCurlTest, FailedTransfersReportAnErrorInsteadOfAReply) {
    HttpRequest truncated = Get(m_Server.Url("/truncated"));
    HttpRequest otherScheme = Get("file:///etc/hostname");
    HttpRequest noServer = Get("http://127.0.0.1:1/nothing");
    HttpRequest tooSlow = Get(m_Server.Url("/slow"));
    tooSlow.timeout = 100ms;
    for (const HttpRequest& request : {truncated, otherScheme, noServer, tooSlow}) {
        auto response = Fetch(request);
        ASSERT_TRUE(response) << request.url;
        EXPECT_FALSE(response->transferred()) << request.url;
        EXPECT_FALSE(response->error.empty()) << request.url;
    }
}

TEST_F(HttpClientCurlTest, CompletionsRunOnTheMainThreadInAFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> ranOn;
    m_Client.Send(Get(m_Server.Url("/text")), [&](const HttpResponse&) { ranOn = std::this_thread::get_id(); });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return ranOn.has_value(); }));
    EXPECT_EQ(*ranOn, mainThread);
}

TEST_F(HttpClientCurlTest, CancelledRequestNeverCompletesWhileOthersDo) {
    bool cancelledRan = false;
    auto id = m_Client.Send(Get(m_Server.Url("/slow")), [&](const HttpResponse&) { cancelledRan = true; });
    ASSERT_TRUE(m_Server.gate().WaitForArrivals(1));
    m_Client.Cancel(id);
    m_Server.gate().Open();
    auto later = Fetch(Get(m_Server.Url("/slow")));
    ASSERT_TRUE(later && later->transferred());
    EXPECT_EQ(later->body, "late");
    EXPECT_FALSE(cancelledRan);
    m_Client.Cancel(id);  // a finished id is ignored
}

TEST_F(HttpClientCurlTest, ShutdownDropsTransfersInFlightAndFailsLaterRequests) {
    bool inFlightRan = false;
    m_Client.Send(Get(m_Server.Url("/slow")), [&](const HttpResponse&) { inFlightRan = true; });
    ASSERT_TRUE(m_Server.gate().WaitForArrivals(1));
    m_Client.Shutdown();
    auto after = Fetch(Get(m_Server.Url("/text")));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->error, "HTTP client stopped");
    EXPECT_FALSE(inFlightRan);
}

TEST_F(HttpClientCurlTest, UntrustedCertificateIsRefused) {
    NimboTest::TempFolder folder;
    const auto certificate = folder.path() / "cert.pem";
    const auto key = folder.path() / "key.pem";
    std::ofstream(certificate) << kSelfSignedCertificate;
    std::ofstream(key) << kSelfSignedKey;
    httplib::SSLServer tls(certificate.c_str(), key.c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::yield();

    auto response = Fetch(Get("https://127.0.0.1:" + std::to_string(port) + "/text"));
    tls.stop();
    serving.join();
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->transferred());
    EXPECT_TRUE(response->body.empty());
}

}  // namespace
}  // namespace Platform
