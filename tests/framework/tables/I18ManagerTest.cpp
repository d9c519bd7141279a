#include "framework/tables/I18Manager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/util/Helper.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::SystemLanguage;

struct LanguageChanges {
    int count = 0;
    void OnEvent(int, const Engine::ObjectArray&) { ++count; }
};

// Each test starts with no stored language and an unknown device language.
class I18ManagerTest : public NimboTest::PackageFixture {
protected:
    void TearDown() override {
        Engine::Application::SetSystemLanguage(SystemLanguage::Unknown);
        PackageFixture::TearDown();
    }
};

TEST_F(I18ManagerTest, SettlesTheLanguageFromThePreferenceOrTheDevice) {
    struct Case {
        int lanKey;  // -1: none stored
        SystemLanguage device;
        SystemLanguage language;
        const char* prefix;
    };
    const Case cases[] = {
        {-1, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified, "zh"},
        {-1, SystemLanguage::Unknown, SystemLanguage::English, "en"},
        {22, SystemLanguage::English, SystemLanguage::Japanese, "ja"},
        {6, SystemLanguage::English, SystemLanguage::Chinese, "zh"},
        {41, SystemLanguage::English, SystemLanguage::ChineseTraditional, "tw"},
        {13, SystemLanguage::English, SystemLanguage::Finnish, "fu"},
        {-5, SystemLanguage::German, SystemLanguage::German, "de"},
    };
    for (const Case& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        if (c.lanKey != -1) Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, c.lanKey);
        Engine::Application::SetSystemLanguage(c.device);
        I18Manager manager;
        manager.Initialized();
        EXPECT_EQ(manager.Language(), c.language) << c.lanKey;
        EXPECT_EQ(manager.LangugePrefix(), c.prefix) << c.lanKey;
    }
}

TEST_F(I18ManagerTest, ValuePastTheKnownLanguagesKeepsThePrefix) {
    I18Manager manager;
    manager.SetLang("fr");
    Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, 99);
    manager.CheckLanguageEnvironment();
    EXPECT_EQ(static_cast<int>(manager.Language()), 99);
    EXPECT_EQ(manager.LangugePrefix(), "fr");
}

TEST_F(I18ManagerTest, PrefixIsTheCodeUpToItsFirstUnderscoreInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_Hans", "zh"}, {"EN", "en"}, {"_x_Y", "_x_y"}, {"tw", "tw"}, {"a_b_c", "a"}};
    I18Manager manager;
    for (const auto& [code, prefix] : cases) {
        manager.SetLang(code);
        EXPECT_EQ(manager.LangugePrefix(), prefix) << code;
    }
}

TEST_F(I18ManagerTest, SwitchingStoresTheLanguageAndTellsTheBusOnce) {
    LanguageChanges changes;
    EventRegisterHelper helper(EventSystemManager::Instance());
    helper.Register(EngineEventID::OnLanguageChange, OnEvent::Bind<&LanguageChanges::OnEvent>(&changes));
    I18Manager manager;
    manager.Initialized();
    manager.SwitchLanguage(SystemLanguage::Japanese);
    manager.SwitchLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(I18Manager::LAN_KEY, -1), 22);
    EXPECT_EQ(manager.LangugePrefix(), "ja");
    helper.UnRegisterAll();
}

TEST_F(I18ManagerTest, ChannelFollowsTheCurrentLanguage) {
    Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, 40);
    I18Manager::Instance().Initialized();
    EXPECT_EQ(Helper::GetChannel(), "China");
    Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, 6);
    I18Manager::Instance().Initialized();
    EXPECT_EQ(Helper::GetChannel(), "Overseas ");
}

}  // namespace
}  // namespace VadevFramework
