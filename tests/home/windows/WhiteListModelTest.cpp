#include "home/windows/WhiteListModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::WhiteListModel;

class WhiteListModelTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Resources::Reset(); }

    static void Asset(const std::string& text) {
        Engine::Resources::Add(WhiteListModel::m_TextName, std::make_shared<Engine::TextAsset>(text));
    }
};

TEST_F(WhiteListModelTest, ContainsComparesPackageNamesExactly) {
    Asset(R"([{"packageName":"com.example.notes"},{"packageName":"com.example.music"}])");
    WhiteListModel model;
    struct Case {
        const char* package;
        bool listed;
    };
    for (const Case& c : {Case{"com.example.notes", true}, Case{"com.example.music", true},
                          Case{"com.example.Notes", false}, Case{"com.example.note", false}, Case{"", false}})
        EXPECT_EQ(model.Contains(c.package), c.listed) << c.package;
}

TEST_F(WhiteListModelTest, RequestWhiteAppListHandsOverTheListAndWithoutACallbackReadsNothing) {
    LogCapture log;  // no asset yet: a read would log
    WhiteListModel model;
    model.RequestWhiteAppList(nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "nothing was read";
    Asset(R"([{"packageName":"a.b"}])");
    std::optional<size_t> size;
    std::string first;
    model.RequestWhiteAppList([&](const std::vector<Nimbo::WhiteModel>& list) {
        size = list.size();
        first = list.empty() ? "" : list[0].packageName;
    });
    EXPECT_EQ(size, 1u) << "called at once";
    EXPECT_EQ(first, "a.b");
}

// Where the asset is missing or is not a list of entries, the list is empty:
// one log line, then every call answers false without reading again.
TEST_F(WhiteListModelTest, AMissingOrUnreadableAssetLogsOnceAndListsNothing) {
    struct Case {
        std::optional<std::string> text;
        const char* logged;
    };
    for (const Case& c : {Case{std::nullopt, "no text asset"}, Case{"[{\"packageName\":", "not a JSON array"},
                          Case{"{\"packageName\":\"com.example.notes\"}", "not a JSON array"}, Case{"[]", nullptr}}) {
        Engine::Resources::Reset();
        if (c.text) Asset(*c.text);
        const std::string streaming = Engine::Application::streamingAssetsPath();
        if (!c.text) Engine::Application::SetStreamingAssetsPath(streaming + "/no-such-folder");  // not shipped
        LogCapture log;
        WhiteListModel model;
        EXPECT_FALSE(model.Contains("com.example.notes")) << c.logged;
        Engine::Application::SetStreamingAssetsPath(streaming);
        EXPECT_FALSE(model.Contains("com.example.notes"));
        model.RequestWhiteAppList([](const std::vector<Nimbo::WhiteModel>& list) { EXPECT_TRUE(list.empty()); });
        if (!c.logged) {
            EXPECT_TRUE(log.Lines().empty()) << "an empty array is a valid list";
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u) << c.logged;
        EXPECT_NE(log.Lines()[0].text.find("## Uni Error ## Cls:WhiteListModel Func:LoadCache"), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(WhiteListModelTest, EntriesWithoutATextPackageNameAreLeftOutAndTheRestKept) {
    Asset(R"([{"packageName":"ok.one"},{"packageName":3},{"name":"x"},"ok.two",{"packageName":"ok.three"}])");
    LogCapture log;
    WhiteListModel model;
    EXPECT_TRUE(model.Contains("ok.one"));
    EXPECT_TRUE(model.Contains("ok.three"));
    EXPECT_FALSE(model.Contains("ok.two"));
    EXPECT_EQ(model.Cache().size(), 2u);
    EXPECT_EQ(log.Count("3 entries without a text packageName"), 1u);
}

TEST_F(WhiteListModelTest, TheShippedListIsReadable) {
    LogCapture log;
    WhiteListModel model;
    EXPECT_TRUE(model.Contains("com.example.notes"));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace NimboTest
