/*
 * Checks how Resources::Load turns a name without extension into a text asset, using files written
 * to a scratch folder that stands in for the streaming-assets folder during each test.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

// Built-in resources are read from "Resources" under the streaming-assets folder.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override { Application::SetStreamingAssetsPath(m_Scratch.path().string()); }
    void TearDown() override { Application::SetStreamingAssetsPath(m_Previous); }

    NimboTest::TempFolder m_Scratch;
    // Read during construction, before SetUp changes the path, so TearDown can put it back.
    const std::string m_Previous = Application::streamingAssetsPath();
};

TEST_F(ResourcesTest, LoadsATextAssetByNamePreferringJson) {
    m_Scratch.Write("Resources/AppConfig.json", "{\"a\":1}");
    m_Scratch.Write("Resources/AppConfig.txt", "plain");
    m_Scratch.Write("Resources/UI/Menu.txt", "menu");
    auto config = Resources::Load<TextAsset>("AppConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->text(), "{\"a\":1}");
    EXPECT_EQ(config->name(), "AppConfig");
    auto menu = Resources::Load<TextAsset>("UI/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "menu");
}

TEST_F(ResourcesTest, MissingResourceGivesNothingQuietly) {
    NimboTest::LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("AppConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, NameReachingAboveTheFolderIsRefused) {
    // The file lies one level above Resources, where the name below would reach it if it were
    // simply joined to the folder. Both refused names log an error, unlike a missing resource,
    // which logs nothing.
    m_Scratch.Write("secret.txt", "no");
    NimboTest::LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace Engine
