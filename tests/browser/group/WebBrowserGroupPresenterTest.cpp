#include "browser/group/WebBrowserGroupPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/frames/FrameTest.h"
#include "browser/group/BrowserNavCommand.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::UIManager;
using VadevFramework::ViewEventID;
using Strings = std::vector<std::string>;

constexpr int kGroupView = 46;

class WebBrowserGroupPresenterTest : public FrameTest {
protected:
    // The browser screen entered as the dock's button does, with `windows` frames.
    Nimbo::WebBrowserGroupPresenter& Open(int windows) {
        EnterBaseView();
        Nimbo::BrowserNavCommand().Execute();
        for (int i = 1; i < windows; ++i) EventSystemManager::Instance().Send(ViewEventID::AddSubWebGroup);
        return Group();
    }
    static Nimbo::WebBrowserGroupPresenter& Group() {
        auto view = UIManager::Instance().State().HeldView(kGroupView);
        return dynamic_cast<Nimbo::WebBrowserGroupPresenter&>(*view->Presenter());
    }
    static bool GroupShown() {
        auto state = UIManager::Instance().State().StateOf(kGroupView);
        return state && state->active;
    }
    static Nimbo::SubWebGroupView& Frame(int index) {
        return dynamic_cast<Nimbo::SubWebGroupView&>(*Group().GroupViews().at(index));
    }
    static std::string IconToast() {
        auto state = UIManager::Instance().State().StateOf(Nimbo::Toast::kIconToastView);
        if (!state || !state->active) return "";
        auto model = VadevFramework::Container::Resolve<Nimbo::IToastModel>();
        return Engine::EnumToString(model->Type()) + ":" + model->Content();
    }
    static void Back() { EventSystemManager::Instance().Send(AndroidEventID::BackBtnDown); }
};

// Each frame gets a window of its own, the newest current; a fourth add
// shows the "number restriction" toast for 3 seconds and adds nothing.
TEST_F(WebBrowserGroupPresenterTest, AFourthWindowIsRefusedWithTheToast) {
    auto& group = Open(3);
    ASSERT_EQ(group.GroupViews().size(), 3u);
    ASSERT_EQ(List()->WebModelList().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(i).ID(), List()->WebModelList()[i]->ID());
    EXPECT_EQ(IconToast(), "");
    EventSystemManager::Instance().Send(ViewEventID::AddSubWebGroup);
    EXPECT_EQ(group.GroupViews().size(), 3u);
    EXPECT_EQ(List()->WebModelList().size(), 3u);
    EXPECT_EQ(IconToast(), "warning:" + VadevFramework::TDLanguageTable::Get("number restriction"));
    RunFrames(170);
    EXPECT_NE(IconToast(), "");
    RunFrames(15);
    EXPECT_EQ(IconToast(), "");
}

// Closing the middle one of three keeps the browser with the other two;
// closing the last frame leaves it, and leaving ends every window.
TEST_F(WebBrowserGroupPresenterTest, ClosingTheLastFrameLeavesTheBrowser) {
    auto& group = Open(3);
    const std::string first = Frame(0).ID();
    const std::string third = Frame(2).ID();
    Frame(1).CloseBtn()->m_TapEvent();
    ASSERT_EQ(group.GroupViews().size(), 2u);
    EXPECT_EQ(Frame(0).ID(), first);
    EXPECT_EQ(Frame(1).ID(), third);
    EXPECT_TRUE(GroupShown());
    Frame(1).CloseBtn()->m_TapEvent();
    EventSystemManager::Instance().Send(ViewEventID::CloseSubWebGroup, {std::string("no such frame")});
    EXPECT_TRUE(GroupShown());
    Frame(0).CloseBtn()->m_TapEvent();
    EXPECT_FALSE(GroupShown());
    EXPECT_TRUE(group.GroupViews().empty());
    EXPECT_TRUE(List()->WebModelList().empty());
}

// The back key leaves the browser only on a single blank window; with two
// blank windows it does nothing.
TEST_F(WebBrowserGroupPresenterTest, BackLeavesOnlyASingleBlankWindow) {
    Open(2);
    Back();
    EXPECT_TRUE(GroupShown());
    Frame(0).CloseBtn()->m_TapEvent();
    List()->WebModelList().front()->SetCurrentUrl(std::string("https://example.org/"));
    Back();
    EXPECT_TRUE(GroupShown());
    List()->WebModelList().front()->SetCurrentUrl(std::string(" \t"));
    Back();
    EXPECT_FALSE(GroupShown());
    EXPECT_TRUE(List()->WebModelList().empty());
}

// A 3DoF change reaches every frame; leaving 3DoF mode closes the two
// frames that are not current while the group walks its frames, and the
// browser stays with the current one; the home key ends every window.
TEST_F(WebBrowserGroupPresenterTest, ThreeDofChangeReachesEveryFrameWhileSomeClose) {
    SetModes(true, false);
    auto& group = Open(3);
    RunFrames(1);
    Gesture(1, 3);  // the last frame's follow ends
    List()->SelectAsFirst(List()->WebModelList()[1]);
    const std::string current = List()->WebModelList().back()->ID();
    for (int i = 0; i < 3; ++i) Frame(i).SetShowHideEnable(false);
    EventSystemManager::Instance().Send(AndroidEventID::Change3Dof);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Frame(i).BottomCanvas()->gameObject()->activeSelf());
    Record({static_cast<int>(ViewEventID::CloseSubWebGroup)});
    SetModes(false, false);
    EventSystemManager::Instance().Send(AndroidEventID::Change3Dof);
    EXPECT_EQ(events.size(), 2u);
    ASSERT_EQ(group.GroupViews().size(), 1u);
    EXPECT_EQ(Frame(0).ID(), current);
    EXPECT_TRUE(GroupShown());
    EventSystemManager::Instance().Send(AndroidEventID::HomeBtnDown);
    EXPECT_TRUE(group.GroupViews().empty());
    EXPECT_TRUE(List()->WebModelList().empty());
}

}  // namespace
}  // namespace NimboTest
