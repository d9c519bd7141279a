/*
 * Exercises two debug switches read from a JSON resource in the package. Load builds a fresh
 * object from the file each time, while Instance keeps one object whose setters change memory
 * only. A missing file is quiet, but an unreadable one logs one error, and both leave the switches
 * off.
 */
#include "framework/files/AppConfig.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

class AppConfigTest : public NimboTest::PackageFixture {
protected:
    void WriteConfig(const std::string& json) const { WritePackageFile("/Resources/AppConfig.json", json); }
};

TEST_F(AppConfigTest, ReadsBothSwitchesFromTheBuiltInResource) {
    WriteConfig(R"({"m_IsGuideActive": true, "m_IsNetWorkDebug": true})");
    AppConfig config = AppConfig::Load();
    EXPECT_TRUE(config.IsGuideActive());
    EXPECT_TRUE(config.IsNetWorkDebug());
    // A key left out of readable JSON counts as off.
    WriteConfig(R"({"m_IsGuideActive": true})");
    EXPECT_FALSE(AppConfig::Load().IsNetWorkDebug());
}

TEST_F(AppConfigTest, WithoutTheResourceBothSwitchesAreOffQuietly) {
    NimboTest::LogCapture log;
    AppConfig config = AppConfig::Load();
    EXPECT_FALSE(config.IsGuideActive());
    EXPECT_FALSE(config.IsNetWorkDebug());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AppConfigTest, UnreadableResourceIsLoggedAndLeavesBothSwitchesOff) {
    // The three texts fail differently: broken syntax, a string where a boolean belongs, and an
    // array at the top level.
    for (const char* json : {R"({"m_IsGuideActive": tru)", R"({"m_IsGuideActive": "yes"})", R"([true])"}) {
        WriteConfig(json);
        NimboTest::LogCapture log;
        AppConfig config = AppConfig::Load();
        EXPECT_FALSE(config.IsGuideActive()) << json;
        EXPECT_FALSE(config.IsNetWorkDebug()) << json;
        ASSERT_EQ(log.Texts(LogType::Error).size(), 1u) << json;
        // Finding the prefix at position 0 is a starts-with check, which leaves the reason after
        // "Info:" open.
        EXPECT_EQ(log.Texts(LogType::Error).front().rfind("## Uni Error ## Cls:AppConfig Func:Instance Info:", 0), 0u);
    }
}

TEST_F(AppConfigTest, InstanceIsLoadedOnceAndWritesStayInTheProgram) {
    WriteConfig(R"({"m_IsGuideActive": true, "m_IsNetWorkDebug": false})");
    AppConfig& config = AppConfig::Instance();
    // Another test in the process may have loaded the instance already, so its value is taken as
    // found and the file is then rewritten with the opposite one. A second load would therefore
    // show.
    const bool guide = config.IsGuideActive();
    config.SetIsNetWorkDebug(true);
    WriteConfig(guide ? R"({"m_IsGuideActive": false})" : R"({"m_IsGuideActive": true})");
    EXPECT_EQ(&AppConfig::Instance(), &config);
    EXPECT_EQ(AppConfig::Instance().IsGuideActive(), guide);
    EXPECT_TRUE(AppConfig::Instance().IsNetWorkDebug());
    EXPECT_FALSE(AppConfig::Load().IsNetWorkDebug());
}

}  // namespace
}  // namespace VadevFramework
