#include "browser/web/WebBrowserPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "browser/BrowserTest.h"
#include "browser/web/WebBrowserNode.h"
#include "browser/web/WebBrowserView.h"
#include "engine/assets/Material.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/commands/CommandFactory.h"
#include "shell/message/NativeMessageFactory.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::ViewEventID;

class WebBrowserPresenterTest : public BrowserTest {
protected:
    void TearDown() override {
        VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(false);
        for (auto& view : views) view->Destroy();
        RunFrames(1);
        BrowserTest::TearDown();
    }

    // A window frame's web view on a new window for `url`, created and shown.
    Nimbo::WebBrowserView& AddWindow(const std::string& url) {
        List()->CreateNewWebModel(url);
        auto view = VadevFramework::Container::Resolve<VadevFramework::IView>(19);
        views.push_back(view);
        view->Create({});
        RunFrames(2);
        view->Show({});
        RunFrames(2);
        return dynamic_cast<Nimbo::WebBrowserView&>(*view);
    }
    static Nimbo::WebBrowserPresenter& Presenter(Nimbo::WebBrowserView& view) {
        return dynamic_cast<Nimbo::WebBrowserPresenter&>(*view.Presenter());
    }
    static float Mode(Nimbo::WebBrowserView& view) {
        return view.Raw()->material()->GetFloat(Nimbo::WebBrowserPresenter::kType);
    }
    template <class Id>
    static void Send(Id id, const Engine::ObjectArray& param = {}) {
        EventSystemManager::Instance().Send(id, param);
    }
    static void CloseWeb(const std::string& id) {
        const nlohmann::ordered_json data = {{"DisplayID", id}};
        Nimbo::NativeMessageFactory::Create("CLOSEWEB", &data)->Execute();
    }
    // The loadUrl, scroll and close calls, with their arguments.
    std::vector<std::string> PageCalls() {
        std::vector<std::string> calls = WebCalls(true);
        std::erase_if(calls, [](const std::string& call) {
            return !call.starts_with("loadUrl") && !call.ends_with("WebScroll") &&
                   !call.starts_with("startWebScroll") && !call.starts_with("closeWindow");
        });
        return calls;
    }

    std::vector<std::shared_ptr<VadevFramework::IView>> views;
};

// Of three shown web views only the one whose window was announced last
// opens its page, changes its viewing mode and its edge detection; showing
// again resets both.
TEST_F(WebBrowserPresenterTest, OnlyTheLastAnnouncedWindowAnswersTheRequestsWithoutId) {
    Nimbo::WebBrowserView& a = AddWindow("https://a.com/");
    Nimbo::WebBrowserView& b = AddWindow("https://b.com/");
    Nimbo::WebBrowserView& c = AddWindow("https://c.com/");
    auto bModel = Presenter(b).Model();
    ASSERT_TRUE(bModel);
    List()->SelectAsFirst(bModel);
    WebCalls();
    Send(ViewEventID::OnOpenWeb);
    Send(ViewEventID::ChangeBrowserMode, {3});
    Send(ViewEventID::OpenEdgeDetection, {false});
    EXPECT_EQ(PageCalls(), (std::vector<std::string>{"loadUrl [\"https://b.com/\",\"" + bModel->ID() + "\"]"}));
    EXPECT_EQ(Mode(a), 1);
    EXPECT_EQ(Mode(b), 3);
    EXPECT_EQ(Mode(c), 1);
    EXPECT_TRUE(Presenter(a).IsEdge());
    EXPECT_FALSE(Presenter(b).IsEdge());
    EXPECT_EQ(bModel->Raw(), b.Raw());

    b.Hide({});
    RunFrames(2);
    b.Show({});
    RunFrames(2);
    EXPECT_EQ(Mode(b), 1);
    EXPECT_TRUE(Presenter(b).IsEdge());
}

// Hiding one web view blacks out its own picture only, not the current window's.
TEST_F(WebBrowserPresenterTest, HidingOneWindowBlacksOutItsOwnPictureOnly) {
    Nimbo::WebBrowserView& a = AddWindow("https://a.com/");
    Nimbo::WebBrowserView& b = AddWindow("https://b.com/");
    Send(ViewEventID::OnOpenWeb);
    RunFrames(1);
    const auto bPicture = b.Raw()->texture();
    ASSERT_TRUE(bPicture);
    a.Hide({});
    RunFrames(1);
    const auto black = b.Table()->Get(Nimbo::WebBrowserPresenter::kBlackBG);
    ASSERT_TRUE(black);
    EXPECT_EQ(a.Raw()->texture(), black->texture());
    EXPECT_NE(b.Raw()->texture(), black->texture());
    EXPECT_FALSE(Presenter(a).Model()->OnPageStarted()) << "hiding removes the page handlers";
}

// The pointer at an edge scrolls the page once until it leaves; switching
// edge detection off ends a running scroll, and then the edges do nothing.
TEST_F(WebBrowserPresenterTest, EdgeScrollingStartsOnceAndEndsWhenDetectionGoesOff) {
    Nimbo::WebBrowserView& view = AddWindow("https://a.com/");
    Send(ViewEventID::OnOpenWeb);
    WebCalls();
    Send(ViewEventID::OnReachCeiling);
    Send(ViewEventID::OnReachCeiling);
    Send(ViewEventID::OnReachFloor);
    Send(ViewEventID::OnLeaveFloor);
    Send(ViewEventID::OnReachFloor);
    EXPECT_EQ(PageCalls(),
              (std::vector<std::string>{"startWebScroll [true]", "stopWebScroll", "startWebScroll [false]"}));
    Send(ViewEventID::OpenEdgeDetection, {false});
    EXPECT_FALSE(Presenter(view).IsScroll());
    Send(ViewEventID::OnLeaveFloor);
    Send(ViewEventID::OnReachCeiling);
    EXPECT_EQ(PageCalls(), (std::vector<std::string>{"stopWebScroll"}));
    Send(ViewEventID::OpenEdgeDetection, {true});
    Send(ViewEventID::OnReachCeiling);
    EXPECT_EQ(PageCalls(), (std::vector<std::string>{"startWebScroll [true]"}));
}

// 3DoF mode takes the edge handling away; leaving it gives it back and hides the pointer after the finger lifts.
TEST_F(WebBrowserPresenterTest, ThreeDofModeTogglesTheEdgeHandling) {
    AddWindow("https://a.com/");
    Record({static_cast<int>(VadevFramework::PointerRayEventID::OnHidePointer)});
    Send(ViewEventID::OnOpenWeb);
    WebCalls();
    auto& threeDof = VadevFramework::ThreeDofManager::Instance();
    threeDof.SetIsThreeDofEnable(true);
    Send(VadevFramework::AndroidEventID::Change3Dof);
    Send(ViewEventID::OnReachCeiling);
    EXPECT_TRUE(PageCalls().empty());
    threeDof.SetIsThreeDofEnable(false);
    Send(VadevFramework::AndroidEventID::Change3Dof);
    Send(ViewEventID::OnReachCeiling);
    EXPECT_EQ(PageCalls(), (std::vector<std::string>{"startWebScroll [true]"}));
    EXPECT_EQ(events, (std::vector<std::string>{"OnHidePointer(True)"}));
}

// The phone closing a window of the browser group clears its address and
// tells the frame and the navigation bar; another window's id changes nothing.
TEST_F(WebBrowserPresenterTest, ACloseRequestForAGroupWindowClearsItsAddress) {
    Nimbo::WebBrowserView& view = AddWindow("https://a.com/");
    Send(ViewEventID::OnOpenWeb);
    Record({static_cast<int>(ViewEventID::CloseWebBrowser), static_cast<int>(ViewEventID::OnUrlChange)});
    CloseWeb("another-window");
    EXPECT_TRUE(events.empty());
    const auto model = Presenter(view).Model();
    CloseWeb(model->ID());
    EXPECT_EQ(events, (std::vector<std::string>{"CloseWebBrowser(" + model->ID() + ")",
                                                "OnUrlChange(" + model->ID() + ",null)"}));
    EXPECT_EQ(model->CurrentUrl(), std::nullopt);
    EXPECT_TRUE(view.Active());
}

// The Cinema page, opened by the "WebBrowser" command, loads its address,
// passes page reports on with its id, and leaves the view on the phone's
// close request, removing its window from the list.
TEST_F(WebBrowserPresenterTest, TheCinemaPageOpensByCommandAndLeavesOnTheCloseRequest) {
    auto& ui = VadevFramework::UIManager::Instance();
    ui.Enter(5, VadevFramework::EnterOptions::PushStack);  // a screen to go back to
    RunFrames(3);
    Record({static_cast<int>(ViewEventID::OnUrlChange)});
    auto command = Nimbo::CommandFactory().Create("WebBrowser", "https://video.example.com/", Nimbo::UseType::Cinema);
    ASSERT_TRUE(command);
    command->Execute();
    RunFrames(3);
    auto shown = std::dynamic_pointer_cast<Nimbo::WebBrowserView>(ui.State().HeldView(19));
    ASSERT_TRUE(shown);
    auto model = Presenter(*shown).Model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetUseType(), Nimbo::UseType::Cinema);
    Deliver(model);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "OnUrlChange(" + model->ID() + ",https://video.example.com/)");
    EXPECT_EQ(PageCalls().front(), "loadUrl [\"https://video.example.com/\",\"" + model->ID() + "\"]");

    CloseWeb(model->ID());
    RunFrames(3);
    EXPECT_FALSE(shown->Active());
    EXPECT_EQ(PageCalls(), (std::vector<std::string>{"closeWindow"}));
    EXPECT_EQ(List()->QueryWebModel(model->ID()), nullptr);
}

}  // namespace
}  // namespace NimboTest
