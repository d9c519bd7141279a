#include "browser/web/WebBrowserListModel.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "browser/commands/WebBrowserCommand.h"
#include "browser/web/WebBrowserModel.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/commands/CommandFactory.h"

namespace NimboTest {
namespace {

class WebBrowserListModelTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        Record({static_cast<int>(VadevFramework::ViewEventID::ChangeCurWebModel)});
    }
    // The OriURL of each window, in list order, "none" for none.
    static std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        for (const auto& model : List()->WebModelList()) urls.push_back(model->OriURL().value_or("none"));
        return urls;
    }
};

// Windows are added up to three, each announced as current; a fourth is
// refused silently; a blank window has no address; each gets a random
// version-4 GUID of 36 lower-case characters, distinct from the others.
TEST_F(WebBrowserListModelTest, UpToThreeWindowsEachWithItsOwnGuid) {
    auto list = List();
    EXPECT_EQ(list->PickFirst(), nullptr);
    list->CreateNewWebModel("https://a.com");
    list->CreateNewWebModel(std::nullopt);
    list->CreateNewWebModel("https://c.com");
    list->CreateNewWebModel("https://d.com");
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://a.com", "none", "https://c.com"}));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(list->PickFirst()->OriURL(), "https://c.com");
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (const auto& model : list->WebModelList()) {
        EXPECT_TRUE(std::regex_match(model->ID(), guid)) << model->ID();
        ids.insert(model->ID());
        EXPECT_EQ(list->QueryWebModel(model->ID()), model);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(list->QueryWebModel("no-such-window"), nullptr);
    EXPECT_EQ(list->QueryWebModel(""), nullptr);
}

// Selecting moves a window last and always announces it, even when it is
// last already; removing announces the new current window unless none is
// left; removing a window not in the list does nothing.
TEST_F(WebBrowserListModelTest, SelectAndRemoveAnnounceTheCurrentWindow) {
    auto list = List();
    list->CreateNewWebModel("https://a.com");
    list->CreateNewWebModel("https://b.com");
    auto a = list->WebModelList()[0];
    auto b = list->WebModelList()[1];
    events.clear();
    list->SelectAsFirst(a);
    list->SelectAsFirst(a);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://b.com", "https://a.com"}));
    EXPECT_EQ(events.size(), 2u);
    list->RemoveWebModel(std::make_shared<Nimbo::WebBrowserModel>());
    EXPECT_EQ(events.size(), 2u);
    list->RemoveWebModel(a);
    EXPECT_EQ(list->PickFirst(), b);
    EXPECT_EQ(events.size(), 3u);
    list->RemoveWebModel(b);
    EXPECT_TRUE(list->WebModelList().empty());
    EXPECT_EQ(events.size(), 3u) << "removing the only window announces nothing";
    list->SelectAsFirst(b);
    EXPECT_EQ(list->PickFirst(), b) << "selecting a window not in the list adds it";
}

// Selecting a window by a reference into the list itself, as the browser
// screen selects the last window it made, keeps every window.
TEST_F(WebBrowserListModelTest, SelectingAnEntryOfTheListItselfKeepsTheList) {
    auto list = List();
    list->CreateNewWebModel("https://a.com");
    list->CreateNewWebModel("https://b.com");
    list->CreateNewWebModel("https://c.com");
    list->SelectAsFirst(list->WebModelList().front());
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://b.com", "https://c.com", "https://a.com"}));
    list->SelectAsFirst(list->WebModelList().back());
    list->SelectAsFirst(list->WebModelList()[1]);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://b.com", "https://a.com", "https://c.com"}));
}

// The factory's "WebBrowser" command adds a window with its use and makes it
// current (two announcements while there is room); with three open it
// takes the current window and gives it the use.
TEST_F(WebBrowserListModelTest, TheWebBrowserCommandAddsAWindowWithItsUse) {
    auto command = Nimbo::CommandFactory().Create("WebBrowser", "https://video.example.com", Nimbo::UseType::Cinema);
    ASSERT_TRUE(command);
    auto& made = dynamic_cast<Nimbo::WebBrowserCommand&>(*command);
    ASSERT_TRUE(made.Model());
    EXPECT_EQ(made.Model()->OriURL(), "https://video.example.com");
    EXPECT_EQ(made.Model()->GetUseType(), Nimbo::UseType::Cinema);
    EXPECT_EQ(List()->PickFirst(), made.Model());
    EXPECT_EQ(events, (std::vector<std::string>{"ChangeCurWebModel(model)", "ChangeCurWebModel(model)"}));

    List()->CreateNewWebModel("https://b.com");
    List()->CreateNewWebModel("https://c.com");
    events.clear();
    Nimbo::WebBrowserCommand full("https://d.com", Nimbo::UseType::None);
    EXPECT_EQ(full.Model()->OriURL(), "https://c.com");
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Nimbo::WebBrowserCommand().Model(), nullptr);
}

}  // namespace
}  // namespace NimboTest
