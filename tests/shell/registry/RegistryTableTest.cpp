#include "shell/registry/RegistryTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Application.h"
#include "shell/entry/LauncherEntry.h"
#include "shell/entry/MockEntry.h"
#include "shell/registry/CommandRegister.h"
#include "shell/registry/CrossPlatformRegister.h"
#include "shell/registry/ShellClasses.h"
#include "shell/registry/TerminalRegister.h"
#include "shell/registry/UIRegister.h"
#include "shell/registry/ViewId.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/views/ViewGroup.h"

namespace Nimbo {
namespace {

using VadevFramework::Container;

// Provide comes first because the registrars need the classes it supplies. The platform test calls
// this twice, so a later registration has to take the place of the earlier one.
void RegistAll() {
    ShellClasses::Provide();
    UIRegister::RegistAll();
    CommandRegister::RegistAll();
    TerminalRegister::RegistAll();
    CrossPlatformRegister::RegistAll();
}

// Stand-ins provided under the table's names for the registrar rules.
class IEntryLike {
public:
    virtual ~IEntryLike() = default;
};
class StandInEntry : public IEntryLike {};

class RegistryTableTest : public NimboTest::EngineTest {
protected:
    void TearDown() override {
        for (const char* name : {"SettingPresenterMode", "SubWebGroupView", "DeskTopView"})
            RegistryTable::Withdraw(name);
        // The platform decides which start entry is registered, so Android must not carry over
        // into the next test.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        EngineTest::TearDown();
    }
};

TEST_F(RegistryTableTest, TheTableHoldsEveryKeyOfTheSystemOnce) {
    std::map<RegistrySection, int> counts;
    // The profile is part of the key, so one interface and name may appear once in each profile.
    std::set<std::tuple<RegistryProfile, std::string, std::string>> keys;
    std::set<int> views;
    for (const RegistryEntry& entry : RegistryTable::Entries()) {
        ++counts[entry.section];
        EXPECT_TRUE(keys.emplace(entry.profile, entry.interfaceName, entry.name).second)
            << entry.interfaceName << " " << entry.name << " twice";
        // Rows under ViewGroup are named by view id as well, so both interfaces feed the set. The
        // names must be numbers here, as stoi throws on other text.
        if (entry.interfaceName == "IView" || entry.interfaceName == "ViewGroup") views.insert(std::stoi(entry.name));
    }
    // Indexing the map gives 0 for a section without rows, so a section that is missing fails on
    // its count.
    EXPECT_EQ(counts[RegistrySection::View], 2 * 53);
    EXPECT_EQ(counts[RegistrySection::Model], 24 + 5);
    EXPECT_EQ(counts[RegistrySection::Command], 14);
    EXPECT_EQ(counts[RegistrySection::Terminal], 6);
    EXPECT_EQ(counts[RegistrySection::CrossPlatform], 9);
    for (const auto& [name, id] : EnumTableOf(ViewId{}).Members()) {
        // These four ids have no row. The comparison works both ways: one of them turning up in
        // the table fails just as a missing row for another id does.
        const bool unregistered = id == 20 || id == 45 || id == 54 || id == 57;
        EXPECT_EQ(views.contains(static_cast<int>(id)), !unregistered) << name;
    }
}

TEST_F(RegistryTableTest, RowsFollowTheNamingRuleAndTheExceptions) {
    const auto& entries = RegistryTable::Entries();
    // Returns a copy of the first row with that class. A miss is noted as a failure and gives an
    // empty row, so the remaining expectations still run.
    auto find = [&](const std::string& className) {
        for (const RegistryEntry& entry : entries)
            if (entry.className == className) return entry;
        ADD_FAILURE() << className;
        return RegistryEntry{};
    };
    EXPECT_EQ(find("DeskTopView").name, "24");
    EXPECT_EQ(find("DeskTopPresenter").interfaceName, "IDeskTopPresenter");
    EXPECT_EQ(find("SubWebGroupView").interfaceName, "ViewGroup");
    EXPECT_EQ(find("ToastModel").lifetime, Lifetime::Shared);
    EXPECT_EQ(find("RunningAppModel").lifetime, Lifetime::PerResolution);
    EXPECT_EQ(find("WebBrowserModel").lifetime, Lifetime::PerResolution);
    EXPECT_EQ(find("DefinitionCommand").name, "11");
    EXPECT_EQ(find("AvatarCommand").name, "14");
    EXPECT_EQ(find("MockEntry").profile, RegistryProfile::Editor);
    EXPECT_EQ(entries.front().className, "AppWindowsView") << "views come in the registration order, 4 first";
}

// Every entry whose class has been provided resolves with its lifetime.
TEST_F(RegistryTableTest, EveryProvidedEntryResolvesWithItsLifetime) {
    RegistAll();
    int provided = 0;
    for (const RegistryEntry& entry : RegistryTable::Entries()) {
        const RegistryTable::Provider* provider = RegistryTable::FindProvider(entry.className);
        if (!provider) continue;
        // Outside Android the start entry comes from the Editor profile, so rows of these two
        // profiles are not expected in the container.
        if (entry.profile == RegistryProfile::Pylo || entry.profile == RegistryProfile::Android) continue;
        SCOPED_TRACE(entry.className);
        ++provided;
        // The row has its interface as text, so the type to resolve by comes from the provider.
        auto first = Container::Resolve(*provider->interfaceType, entry.name);
        auto second = Container::Resolve(*provider->interfaceType, entry.name);
        ASSERT_TRUE(first && second);
        // Both pointers are alive at this point, so two objects made in turn cannot share an
        // address and pass for one.
        EXPECT_EQ(first == second, entry.lifetime == Lifetime::Shared);
    }
    // Rows without a provider are skipped, and with all of them skipped the loop would check
    // nothing and still pass.
    EXPECT_GT(provided, 0);
}

TEST_F(RegistryTableTest, AnEntryWhoseClassIsNotProvidedStaysUnregistered) {
    RegistAll();
    NimboTest::LogCapture log;
    EXPECT_FALSE(Container::Resolve<VadevFramework::IView>(58));
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:Container Func:Resolve Type:VadevFramework.IView Name:58 "
                             "Info:Unregistered"));
}

TEST_F(RegistryTableTest, AProviderOfAnotherInterfaceIsRefused) {
    // The table's row for this class names ISettingPresenterMode. The mismatch is reported by
    // RegistAll and not here, which is why the log capture can start after this line.
    RegistryTable::Provide<IEntryLike, StandInEntry>("SettingPresenterMode");
    NimboTest::LogCapture log;
    RegistAll();
    EXPECT_TRUE(log.Contains(
        "SettingPresenterMode was provided as Nimbo.(anonymous namespace).IEntryLike, not as ISettingPresenterMode"));
}

TEST_F(RegistryTableTest, TheEngineSPlatformChoosesTheStartEntry) {
    RegistAll();
    EXPECT_TRUE(std::dynamic_pointer_cast<MockEntry>(Container::Resolve<IEntry>()));
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // Registers again so that the container follows the changed platform.
    RegistAll();
    EXPECT_TRUE(std::dynamic_pointer_cast<LauncherEntry>(Container::Resolve<IEntry>()));
}

// The table knows classes by the text given to Provide, so this local class can stand under the
// name.
class SubWebGroupView : public VadevFramework::ViewGroup {};

TEST_F(RegistryTableTest, TheSubWebGroupIsAViewGroupMadeAnewEachTime) {
    RegistryTable::Provide<VadevFramework::ViewGroup, SubWebGroupView>("SubWebGroupView");
    RegistAll();
    NimboTest::LogCapture log;
    // The row is registered under ViewGroup, so id 47 gives nothing when asked for as an IView.
    EXPECT_FALSE(Container::Resolve<VadevFramework::IView>(47));
    auto first = Container::Resolve<VadevFramework::ViewGroup>(47);
    auto second = Container::Resolve<VadevFramework::ViewGroup>(47);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace Nimbo
