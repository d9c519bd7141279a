/*
 * Checks where SDKConfig::S takes the configuration from and how FromJson judges a text. An asset
 * added to Resources wins over the text in the streaming assets folder; with neither, S gives null
 * and logs it. S keeps what it loaded for the process, so the fixture resets it around each case
 * and restores the streaming assets path that the cases change.
 */
#include "shell/sdk/SDKConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework::SDKAdapter {
namespace {

class SDKConfigTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDKConfig::Reset();
        m_Streaming = Engine::Application::streamingAssetsPath();
    }
    void TearDown() override {
        Engine::Application::SetStreamingAssetsPath(m_Streaming);
        SDKConfig::Reset();
        EngineTest::TearDown();
    }

    std::string m_Streaming;
};

TEST_F(SDKConfigTest, TheShippedConfigurationIsReadFromThePackage) {
    Engine::Application::SetStreamingAssetsPath(NimboTest::PackageDir());
    std::shared_ptr<SDKConfig> config = SDKConfig::S();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->bundleID(), "com.quorvel.glass.mobileapp");
    EXPECT_TRUE(config->dataAnalysis.isEnable);
    const UsageAnalyticsConfig& usage = config->dataAnalysis.usageAnalyticsConfig;
    EXPECT_EQ(usage.androidAppKey, "nimbo-host");
    EXPECT_EQ(usage.priority, 1);
    EXPECT_EQ(SDKConfig::S(), config) << "one copy for the process";
}

TEST_F(SDKConfigTest, AnAddedAssetComesBeforeTheShippedText) {
    Engine::Application::SetStreamingAssetsPath(NimboTest::PackageDir());
    auto added = std::make_shared<SDKConfig>();
    // A value that differs from the shipped bundle ID, so the result tells which source was used.
    added->bundleIDAndroid = "added";
    Engine::Resources::Add("SDKConfig", added);
    ASSERT_TRUE(SDKConfig::S());
    EXPECT_EQ(SDKConfig::S()->bundleID(), "added");
}

TEST_F(SDKConfigTest, TextsThatAreNotAConfigurationGiveNoneWithTheirReason) {
    // From no text at all, through broken JSON and an array in place of an object, to fields of
    // the wrong type at the top and nested deep. One bad field, null included, rejects the whole
    // text.
    const char* texts[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"bundleIDAndroid": 7})",
        R"({"dataAnalysis": {"usageAnalyticsConfig": {"priority": "high"}}})",
        R"({"dataAnalysis": {"usageAnalyticsConfig": {"androidAppKey": null}}})",
    };
    for (const char* text : texts) {
        // A new capture for each text, so that the count of exactly one error starts from zero.
        NimboTest::LogCapture log;
        EXPECT_FALSE(SDKConfig::FromJson(text)) << text;
        ASSERT_EQ(log.Texts(Engine::LogType::Error).size(), 1u) << text;
        EXPECT_TRUE(log.Contains("## Uni Error ## Cls:SDKConfig Func:S Info:")) << text;
    }
    // An unknown field such as extra is passed over, and missing ones are no error either.
    std::shared_ptr<SDKConfig> partial = SDKConfig::FromJson(R"({"bundleIDAndroid": "a.b", "extra": 1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->bundleID(), "a.b");
    EXPECT_TRUE(partial->dataAnalysis.usageAnalyticsConfig.isEnable) << "absent fields keep their defaults";
}

TEST_F(SDKConfigTest, WithoutAnyConfigurationNoneIsLogged) {
    NimboTest::TempFolder folder;
    // The folder is empty and no asset is added, so both sources fail.
    Engine::Application::SetStreamingAssetsPath(folder.path().string());
    NimboTest::LogCapture log;
    EXPECT_FALSE(SDKConfig::S());
    EXPECT_TRUE(log.Contains("Not Find SDK Config, Will Use Default App Config."));
}

}  // namespace
}  // namespace VadevFramework::SDKAdapter
