/*
 * Checks that MockEntry fills the installed app list from a text resource when there is none, then
 * shows the home without asking the Android side for a start scene. The resource is put in place
 * before Entry, and the result is read back through InstallAppController. An unfinished tour takes
 * precedence over the home here too.
 */
#include "shell/entry/MockEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "framework/files/AppConfig.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/apps/InstallAppController.h"
#include "shell/entry/StartEntryFixture.h"
#include "shell/entry/StartUpRecorders.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using NimboTest::StartUpJournal;
using VadevFramework::RecordingViewBase;

class MockEntryTest : public NimboTest::StartEntryTest {
protected:
    // Joins the package names with a space after each, so two apps read "a b ". A null list reads
    // "no list", which keeps it apart from an empty one, which reads "".
    static std::string Packages() {
        const AppList* apps = InstallAppController::Instance().AppModelList();
        if (!apps) return "no list";
        std::string text;
        for (const auto& app : *apps) text += app->packageName + " ";
        return text;
    }
    static void AddAppList(const std::string& text) {
        Engine::Resources::Add(MockEntry::kAppListResource, std::make_shared<Engine::TextAsset>(text));
    }
};

TEST_F(MockEntryTest, TheBuiltInAppListStandsInForAMissingOneAndTheHomeShowsDirectly) {
    AddAppList(R"([{"packageName":"com.example.a","appFamily":1},{"packageName":"com.example.b"}])");
    MockEntry().Entry();
    EXPECT_EQ(Packages(), "com.example.a com.example.b ");
    EXPECT_EQ(RecordingViewBase::Take(), "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus");
    for (const auto& call : m_Side.Calls()) EXPECT_NE(call.member, "getSceneJson") << "no start scene is asked for";

    // The second start finds the list from the first, so com.example.c never gets in although the
    // resource now names it.
    AddAppList(R"([{"packageName":"com.example.c"}])");
    MockEntry().Entry();
    EXPECT_EQ(Packages(), "com.example.a com.example.b ") << "a list that is there stays";
}

TEST_F(MockEntryTest, AnUnreadableAppListLeavesTheListAsItWas) {
    // Text that is no JSON, an object where an array is expected, and a package name that is a
    // number. "no list" in each pass also shows that the pass before left nothing behind.
    for (const char* text : {"not json", R"({"packageName":"com.example.a"})", R"([{"packageName":7}])"}) {
        AddAppList(text);
        MockEntry().Entry();
        EXPECT_EQ(Packages(), "no list") << text;
    }
}

TEST_F(MockEntryTest, TheShippedAppListReads) {
    // No resource is added by this test, so the names come from the list that ships with the app.
    MockEntry().Entry();
    EXPECT_EQ(Packages(), "com.quorvel.xr.spacegallery com.example.music com.example.notes ");
}

TEST_F(MockEntryTest, AnUnfinishedTourStartsAsOnThePhone) {
    VadevFramework::AppConfig::Instance().SetIsGuideActive(true);
    MockEntry().Entry();
    VadevFramework::AppConfig::Instance().SetIsGuideActive(false);
    EXPECT_EQ(StartUpJournal::Calls(),
              (std::vector<std::string>{"GuideModule.ClearGuide@0", "GuideModule.StartGuide@0"}));
    // Neither of the home's views was touched, so the tour replaces the home rather than covering
    // it.
    EXPECT_EQ(RecordingViewBase::Take(), "");
}

}  // namespace
}  // namespace Nimbo
