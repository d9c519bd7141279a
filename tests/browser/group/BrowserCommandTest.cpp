#include "browser/group/BrowserCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/frames/FrameTest.h"
#include "browser/group/WebBrowserGroupPresenter.h"
#include "framework/core/Container.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/registry/RegistryTable.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Strings = std::vector<std::string>;

class BrowserCommandTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Nimbo::RegistryTable::RegistSection(Nimbo::RegistrySection::Command);
        EnterBaseView();
    }
    static Nimbo::WebBrowserGroupPresenter& Group() {
        auto view = VadevFramework::UIManager::Instance().State().HeldView(46);
        return dynamic_cast<Nimbo::WebBrowserGroupPresenter&>(*view->Presenter());
    }
    static Nimbo::SubWebGroupView& Frame(int index) {
        return dynamic_cast<Nimbo::SubWebGroupView&>(*Group().GroupViews().at(index));
    }
    // The addresses the windows were asked to load since the journal was last cleared.
    Strings Loads() {
        Strings loads;
        for (const std::string& call : WebCalls(true))
            if (call.starts_with("loadUrl")) loads.push_back(call);
        return loads;
    }
    static void OpenAddress(const std::string& url) {
        auto command = Nimbo::CommandFactory().Create("Browser", url, Nimbo::UseType::WebBrowser);
        ASSERT_NE(command, nullptr);
        command->Execute();
    }
};

// The browser button's command (id 2) opens the browser screen on one blank
// window; the "Browser" command, as a home favourite's tile asks for it,
// opens it on one window that shows its page and loads its address.
TEST_F(BrowserCommandTest, TheEntryCommandsOpenTheBrowserOnOneWindow) {
    VadevFramework::Container::Resolve<Nimbo::ICommand>(static_cast<int>(Nimbo::CommandID::BrowserNav))->Execute();
    ASSERT_EQ(Group().GroupViews().size(), 1u);
    ASSERT_EQ(List()->WebModelList().size(), 1u);
    EXPECT_FALSE(List()->WebModelList().front()->OriURL().has_value());
    EXPECT_EQ(PresenterOf(Frame(0)).WebView(), nullptr);

    OpenAddress("https://example.org/home");
    ASSERT_EQ(Group().GroupViews().size(), 1u);
    ASSERT_EQ(List()->WebModelList().size(), 1u);
    const auto model = List()->WebModelList().front();
    EXPECT_EQ(model->OriURL(), "https://example.org/home");
    EXPECT_EQ(Frame(0).ID(), model->ID());
    EXPECT_NE(PresenterOf(Frame(0)).WebView(), nullptr);
    Deliver(model);
    EXPECT_EQ(Loads(), (Strings{"loadUrl [\"https://example.org/home\",\"" + model->ID() + "\"]"}));
}

// With the browser already open on two windows, the "Browser" command still
// ends on one window for its address: quitting the views emptied the list,
// so the command makes its window again after that.
TEST_F(BrowserCommandTest, TheBrowserCommandOverAnOpenBrowserOpensItsAddress) {
    VadevFramework::Container::Resolve<Nimbo::ICommand>(static_cast<int>(Nimbo::CommandID::BrowserNav))->Execute();
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::AddSubWebGroup);
    ASSERT_EQ(List()->WebModelList().size(), 2u);
    WebCalls();
    OpenAddress("https://example.org/second");
    ASSERT_EQ(List()->WebModelList().size(), 1u);
    const auto model = List()->WebModelList().front();
    EXPECT_EQ(model->OriURL(), "https://example.org/second");
    ASSERT_EQ(Group().GroupViews().size(), 1u);
    EXPECT_EQ(Frame(0).ID(), model->ID());
    EXPECT_NE(PresenterOf(Frame(0)).WebView(), nullptr);
    Deliver(model);
    EXPECT_EQ(Loads(), (Strings{"loadUrl [\"https://example.org/second\",\"" + model->ID() + "\"]"}));
}

}  // namespace
}  // namespace NimboTest
