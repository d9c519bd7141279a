/*
 * Checks how the cloud's base addresses are read from JSON, mended, derived from one local address
 * and picked by mode. Parse, Local and Configured only return a set; it takes effect through
 * Install, after which StrDef answers for the current mode. The installed set, the mode and the
 * environment variable belong to the process, so the fixture puts them back after each test.
 */
#include "shell/cloud/CloudEndpoints.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/cloud/StrDef.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace VadevFramework::NetworkModule {
namespace {

// The dev and test sets share one quorvelHost and differ in the rest. The first two bases of a set
// end with "/" and quorvelCloud does not, which is the rule Parse enforces.
constexpr const char* kConfig = R"({
  "release": {"arService": "https://ar.example/", "quorvelHost": "https://m.example/", "quorvelCloud": "https://c.example"},
  "dev": {"arService": "https://ar-dev.example/", "quorvelHost": "https://m-pre.example/", "quorvelCloud": "https://c-dev.example"},
  "test": {"arService": "https://ar-test.example/", "quorvelHost": "https://m-pre.example/", "quorvelCloud": "https://c-test.example"}})";

class CloudEndpointsTest : public testing::Test {
protected:
    // There is no matching SetUp: each test relies on the one before it having left no variable,
    // an empty set and the release mode.
    void TearDown() override {
        unsetenv(CloudEndpoints::kEnvironmentVariable);
        CloudEndpoints::Install({});
        StrDef::ChangeMode(NetworkMode::Release);
    }
    NimboTest::TempFolder m_Data;
};

TEST_F(CloudEndpointsTest, ModesTakeTheirSetsAndDevAndTestShareThePreReleaseMobileService) {
    auto parsed = CloudEndpoints::Parse(kConfig);
    ASSERT_TRUE(parsed) << parsed.error();
    CloudEndpoints::Install(parsed.value());
    StrDef::ChangeMode(NetworkMode::Dev);
    // The dev answers are copied before the switch, because the same StrDef calls answer for the
    // test mode afterwards.
    const std::string devAr = StrDef::AR_SERVICE(), devHost = StrDef::QUORVEL_HOST(),
                      devCloud = StrDef::QUORVEL_CLOUD();
    StrDef::ChangeMode(NetworkMode::Test);
    EXPECT_EQ(StrDef::QUORVEL_HOST(), devHost);
    EXPECT_NE(StrDef::AR_SERVICE(), devAr);
    EXPECT_NE(StrDef::QUORVEL_CLOUD(), devCloud);
    // The cast makes a value that names none of the three sets, to reach the fallback.
    StrDef::ChangeMode(static_cast<NetworkMode>(9));
    EXPECT_EQ(StrDef::AR_SERVICE(), "https://ar.example/") << "any other mode is the release set";
}

TEST_F(CloudEndpointsTest, TheLocalLayoutKeepsEachBasesSlashRule) {
    // One address is spread into a folder for each mode and service, so a single server can stand
    // for the whole cloud and its request paths still show which base was used.
    const CloudEndpoints local = CloudEndpoints::Local("http://127.0.0.1:8");
    EXPECT_EQ(local.release.arService, "http://127.0.0.1:8/release/ar/");
    EXPECT_EQ(local.release.quorvelCloud, "http://127.0.0.1:8/release/cloud");
    EXPECT_EQ(local.dev.quorvelHost, local.test.quorvelHost);
}

TEST_F(CloudEndpointsTest, BasesThatBreakTheSlashRuleAreMendedWithALine) {
    // The capture must exist before Parse runs, since the lines it counts are written during
    // parsing.
    NimboTest::LogCapture log;
    // Only the release set breaks the rule, once in each base: two lack the slash and one has two
    // too many. The doubled slash is cut in one go, so three lines are expected, not four.
    auto parsed = CloudEndpoints::Parse(R"({
      "release": {"arService": "https://ar.example/release", "quorvelHost": "https://m.example", "quorvelCloud": "https://c.example//"},
      "dev": {"arService": "https://d/", "quorvelHost": "https://d/", "quorvelCloud": "https://d"},
      "test": {"arService": "https://t/", "quorvelHost": "https://t/", "quorvelCloud": "https://t"}})");
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed.value().release.arService, "https://ar.example/release/");
    EXPECT_EQ(parsed.value().release.quorvelHost, "https://m.example/");
    EXPECT_EQ(parsed.value().release.quorvelCloud, "https://c.example");
    EXPECT_EQ(parsed.value().dev.arService, "https://d/") << "a well-formed base stays";
    EXPECT_TRUE(log.Contains("cloud.json: release.arService lacks its trailing \"/\"; it is added"));
    EXPECT_TRUE(log.Contains("cloud.json: release.quorvelCloud ends with \"/\"; it is cut"));
    EXPECT_EQ(log.Count("cloud.json: "), 3u);

    // An address that already ends with "/" must not lead to a double slash in the derived bases.
    EXPECT_EQ(CloudEndpoints::Local("http://127.0.0.1:8/").release.arService, "http://127.0.0.1:8/release/ar/");
    // The predicate only tells whether a base keeps the rule and mends nothing, unlike Parse.
    EXPECT_FALSE(CloudEndpoints::IsServiceBase("https://ar.example/release"));
    EXPECT_TRUE(CloudEndpoints::IsServiceBase("https://ar.example/release/"));
}

TEST_F(CloudEndpointsTest, ConfigurationComesFromTheDataFolderThenTheEnvironment) {
    EXPECT_FALSE(CloudEndpoints::Configured(m_Data.path().string())) << "nothing configured";
    // The variable holds one address that is spread as by Local, not JSON as in the file.
    setenv(CloudEndpoints::kEnvironmentVariable, "http://10.0.0.2:9", 1);
    auto fromEnvironment = CloudEndpoints::Configured(m_Data.path().string());
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment.value().release.arService, "http://10.0.0.2:9/release/ar/");
    // The variable is still set here, so getting the file's test address shows that the file wins
    // over it.
    m_Data.Write(CloudEndpoints::kFileName, kConfig);
    auto fromFile = CloudEndpoints::Configured(m_Data.path().string());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile.value().test.quorvelCloud, "https://c-test.example");
}

TEST_F(CloudEndpointsTest, BrokenConfigurationSaysWhy) {
    // The reasons are compared whole. An empty release set is reported by its first missing base,
    // and a file address is refused for its scheme although it ends with the right slash.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[", "not a JSON object"},
        {R"({"release": {}})", "release.arService is not an http(s) address"},
        {R"({"release": {"arService": "file:///etc/", "quorvelHost": "https://m/", "quorvelCloud": "https://c"}})",
         "release.arService is not an http(s) address"},
    };
    for (const Case& c : cases) {
        auto parsed = CloudEndpoints::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error(), c.reason);
    }
    // The folder has no configuration file, so the variable is the only source and its ftp address
    // must be refused as well.
    setenv(CloudEndpoints::kEnvironmentVariable, "ftp://x", 1);
    EXPECT_FALSE(CloudEndpoints::Configured(m_Data.path().string()));
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
