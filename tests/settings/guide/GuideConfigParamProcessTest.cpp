/*
 * Checks how the text cells of the guide tables become objects: entries are cut at semicolons,
 * names are looked up in factories, and parameter lists are filled from a row's common array.
 * ProcessCommon builds that array first, and ProcessParam then takes a pointer to it, with null
 * standing for a row that has no common text. The trigger and factory tests go through LoadTrigger
 * and the singletons instead. The type names come from the registrations in GuideFixture's SetUp,
 * and Nope is a name with no creator.
 */
#include "settings/guide/GuideConfigParamProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/guide/GuideFactory.h"
#include "settings/guide/GuideFixture.h"
#include "settings/guide/GuideTriggerHandler.h"

namespace NimboTest {
namespace {

using VadevFramework::GuideConfigParamProcess;

class GuideConfigParamProcessTest : public GuideFixture {};

TEST_F(GuideConfigParamProcessTest, EntriesSplitAtSemicolonsAndColons) {
    // Empty pieces between semicolons are dropped, so the five pieces here give three entries. The
    // params are optional: A has none, while C has an empty string, and the two are handled
    // differently later on.
    auto entries = GuideConfigParamProcess::SplitEntries("A;;B:1,2:ignored;C:;");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A");
    EXPECT_FALSE(entries[0].params) << "no parameter part";
    EXPECT_EQ(entries[1].name, "B");
    EXPECT_EQ(entries[1].params, "1,2") << "pieces after a second colon are ignored";
    EXPECT_EQ(entries[2].params, "") << "an empty parameter part is still a part";
    EXPECT_TRUE(GuideConfigParamProcess::SplitEntries("").empty());
    EXPECT_TRUE(GuideConfigParamProcess::SplitEntries(";;").empty());
}

TEST_F(GuideConfigParamProcessTest, ParameterListsResolveReferencesIntoTheCommonArray) {
    struct Case {
        std::optional<std::string> common;
        std::string params;
        std::string values;
        bool warned;
    };
    // The common text keeps its empty pieces, unlike an entry list: "A;;B" gives A, an empty
    // element and B, so "#1,#2" becomes an empty value and B. A reference that cannot be resolved
    // becomes null.
    const Case cases[] = {
        {"K", "#0", "K", false},
        {"K", "#1", "<null>", true},        // one common element: "#1" is out of range
        {std::nullopt, "#0", "#0", false},  // no common text: "#" values are plain text
        {"", "#0", "", false},              // a present but empty text is one empty element
        {"A;B;C", "x,#2,#0,y", "x,C,A,y", false},
        {"A", "#x", "<null>", true},
        {"A", "#-1", "<null>", true},
        {"A", "#", "<null>", true},
        {"A;;B", "#1,#2", ",B", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto common = GuideConfigParamProcess::ProcessCommon(c.common, GuideConfigParamProcess::RowKind::Command);
        Engine::ObjectArray values = GuideConfigParamProcess::ProcessParam(c.params, common ? &*common : nullptr);
        EXPECT_EQ(GuideParamText(values), c.values) << c.params;
        // The warning quotes the whole parameter list rather than the one bad value, and is
        // expected once for a failing list.
        EXPECT_EQ(log.Count("Invalid Param For Process:" + c.params), c.warned ? 1u : 0u) << c.params;
    }
}

TEST_F(GuideConfigParamProcessTest, CommonElementsWithAColonAreRuntimeParamsFilledFromEarlierElements) {
    LogCapture log;
    // Elements are built from left to right. While element 1 is made, #0 already holds K, but #2
    // lies ahead and becomes null with a warning. Nope then leaves its own slot null, so later
    // indexes do not shift.
    auto common = GuideConfigParamProcess::ProcessCommon("K;TestParam:a,#0,#2;Nope:1;TestParam:",
                                                         GuideConfigParamProcess::RowKind::Trigger);
    ASSERT_TRUE(common);
    ASSERT_EQ(common->size(), 4u);
    EXPECT_EQ((*common)[0].ToString(), "K");
    EXPECT_TRUE((*common)[1].AsObject<VadevFramework::IRuntimeParam>());
    EXPECT_TRUE((*common)[2].IsNull()) << "a failed element stays empty";
    EXPECT_TRUE((*common)[3].AsObject<VadevFramework::IRuntimeParam>()) << "an empty list: made without SetParam";
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Param a,K,<null>"})
        << "only earlier elements are filled; #2 is not built yet";
    EXPECT_TRUE(log.Contains("Invalid Param For Process:a,#0,#2"));
    EXPECT_TRUE(log.Contains("Create Runtime Param Failed:Nope"));
    LogCapture commandLog;
    (void)GuideConfigParamProcess::ProcessCommon("Nope:1", GuideConfigParamProcess::RowKind::Command);
    EXPECT_TRUE(commandLog.Contains("Create RuntimeParam Failed:Nope")) << "the command rows' spelling";
}

TEST_F(GuideConfigParamProcessTest, TriggerTextsKeepOrderSkipUnknownNamesAndYieldNothingWhenEmpty) {
    LogCapture log;
    // The second TestTrigger takes #0 from the common text "b". Nope is left out, so three entries
    // give two triggers.
    auto triggers = VadevFramework::GuideTriggerHandler::LoadTrigger("TestTrigger:a;Nope;TestTrigger:#0", "b");
    ASSERT_TRUE(triggers);
    EXPECT_EQ(triggers->size(), 2u);
    EXPECT_TRUE(log.Contains("Create Trigger Failed:Nope"));
    EXPECT_FALSE(VadevFramework::GuideTriggerHandler::LoadTrigger("", std::nullopt)) << "no text: no list";
    EXPECT_FALSE(VadevFramework::GuideTriggerHandler::LoadTrigger("Nope", std::nullopt)) << "nothing made: no list";
}

TEST_F(GuideConfigParamProcessTest, FactoriesMakeNewObjectsAndKeepTheFirstCreatorOfAName) {
    VadevFramework::GuideCommandFactory& factory = VadevFramework::GuideCommandFactory::Instance();
    auto first = factory.Create("TestCommand");
    auto second = factory.Create("TestCommand");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(factory.Create("Nope"));
    LogCapture log;
    // This creator returns null, so if it replaced the first one, the Create below would give null
    // and the check would fail.
    factory.RegisterCreator("TestCommand", [] { return std::shared_ptr<VadevFramework::AbstractGuideCommand>(); });
    EXPECT_TRUE(log.Contains("Already Add Creator for :TestCommand"));
    EXPECT_TRUE(factory.Create("TestCommand")) << "the first creator stays";
    EXPECT_TRUE(VadevFramework::GuideTriggerFactory::Instance().Create("TestTrigger"));
    EXPECT_TRUE(VadevFramework::RuntimeParamFactory::Instance().Create("TestParam"));
}

}  // namespace
}  // namespace NimboTest
