/*
 * Checks what ShowHome does to the screens: open views are quit, views 24 and 0 are entered as one
 * stack entry, and the ray is asked to show. It also covers the home key listener and the setting
 * that registers it along with a voice word. Recording views, the ray handler and a command all
 * write to the log of RecordingViewBase, so one string shows the order across them. Take returns
 * that log and empties it, so tests call it once to drop what their preparation wrote.
 */
#include "shell/navigation/ShowHomeViewLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "shell/commands/ICommand.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using VadevFramework::Container;
using VadevFramework::EnterOptions;
using VadevFramework::IntGroup;
using VadevFramework::RecordingViewBase;
using VadevFramework::UIManager;

// The offline voice registry as the shell sees it: notes each call.
class VoiceWords : public IOfflineVoiceCommandLogic {
public:
    void RegisterVoice(const std::string& key, Callback callback, const std::string& combine, bool ignore) override {
        Calls().push_back("RegisterVoice(" + key + ",'" + combine + "'," + (ignore ? "true" : "false") + ")");
        LastCallback() = callback;
    }
    void UnRegisterVoice(const std::string& key, const std::string& combine) override {
        Calls().push_back("UnRegisterVoice(" + key + ",'" + combine + "')");
    }
    void RegisterInstructList(const std::vector<std::string>&, const std::vector<Callback>&,
                              const std::vector<std::string>&) override {
        Calls().push_back("RegisterInstructList");
    }
    void UnRegisterInstructList(const std::vector<std::string>&, const std::vector<std::string>&) override {
        Calls().push_back("UnRegisterInstructList");
    }
    // Static because the container makes the service from its type, so the test has no pointer to
    // it. The list lasts beyond a test and has to be cleared before use.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static Callback& LastCallback() {
        static Callback callback;
        return callback;
    }
};

class DefinitionCommand : public ICommand {
public:
    void Execute() override { RecordingViewBase::Note("Definition.Execute"); }
    void Undo() override {}
};

class ShowHomeViewLogicTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RecordingViewBase::Reset();
        // 24 and 0 are the views of the home; 9 and 33 serve as other open screens.
        VadevFramework::RegisterRecordingViews<0, 9, 24, 33>();
        UIManager::Instance().ResetDic();
        UIManager::Instance().ResetStack();
        // The handler holds this fixture's address, so it has to be off the shared event system
        // before the fixture is gone, which TearDown sees to.
        m_Events.Register(VadevFramework::PointerRayEventID::OnShowRay,
                          VadevFramework::OnEvent::Bind<&ShowHomeViewLogicTest::OnRay>(this));
    }
    void TearDown() override {
        m_Events.UnRegisterAll();
        // Called whether or not a test registered the key, because the last test ends with its
        // setting still registered.
        ShowHomeViewLogic::UnRegisterHomeBtn();
        UIManager::Instance().ResetDic();
        UIManager::Instance().ResetStack();
        RecordingViewBase::Reset();
        EngineTest::TearDown();
    }
    void OnRay(int, const Engine::ObjectArray& param) {
        // The log carries the parameter's text, so a true value reads OnShowRay(True).
        RecordingViewBase::Note("OnShowRay(" + param.at(0).ToString() + ")");
    }
    // Writes the stack bottom first, with bars between entries and commas between the views of one
    // entry. The text 24,0 | 33 means the home pair with 33 above it.
    static std::string Stack() {
        std::string text;
        const auto& stack = UIManager::Instance().State().ViewStack();
        for (int i = 0; i < stack.Count(); ++i) {
            text += i ? " | " : "";
            IntGroup group = stack[i];
            for (int j = 0; j < group.Count(); ++j) text += (j ? "," : "") + std::to_string(group[j]);
        }
        return text;
    }

    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(ShowHomeViewLogicTest, TheHomeQuitsTheRestEntersTheDesktopWithTheBannerAndShowsTheRay) {
    // One view is entered with PushStack and one with the default options. Both must be hidden,
    // and the entry of 33 must be gone from the stack.
    UIManager::Instance().Enter(33, EnterOptions::PushStack);
    UIManager::Instance().Enter(9);
    RecordingViewBase::Take();
    ShowHomeViewLogic::ShowHome();
    // The old views go before the new ones are created, and the ray event comes last, once both
    // home views have focus.
    EXPECT_EQ(RecordingViewBase::Take(),
              "33.Hide 33.UnFocus 9.Hide 9.UnFocus 24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus OnShowRay(True)");
    EXPECT_EQ(Stack(), "24,0");
}

TEST_F(ShowHomeViewLogicTest, TheHomeWithTheDesktopShowingKeepsItAndOneStackEntry) {
    ShowHomeViewLogic::ShowHome();
    UIManager::Instance().Enter(9);
    RecordingViewBase::Take();
    ShowHomeViewLogic::ShowHome();
    // Views 24 and 0 are neither hidden nor created again here; they just get the focus back. A
    // second 24,0 on the stack would mean that each press of home adds an entry.
    EXPECT_EQ(RecordingViewBase::Take(), "9.Hide 9.UnFocus 24.Focus 0.Focus OnShowRay(True)");
    EXPECT_EQ(Stack(), "24,0");
}

TEST_F(ShowHomeViewLogicTest, AScreenTheDesktopOpensDuringItsShowStandsAboveTheHomeEntry) {
    // The event for 24 comes while ShowHome is still at work, so 33 is pushed in the middle of
    // that call. The result 33 | 24,0 would put the home above the screen just opened.
    VadevFramework::OnViewSwitchDelegate opensPrompt([](int viewId) {
        if (viewId == 24) UIManager::Instance().Enter(33, EnterOptions::PushStack);
    });
    UIManager::Instance().AddOnViewEnterStartEvent(opensPrompt);
    ShowHomeViewLogic::ShowHome();
    // Taken off again because UIManager is shared with the tests that follow.
    UIManager::Instance().RemoveOnViewEnterStartEvent(opensPrompt);
    EXPECT_EQ(Stack(), "24,0 | 33");
}

TEST_F(ShowHomeViewLogicTest, TheHomeKeyShowsTheHomeOnlyWhileItsListenerIsRegistered) {
    auto homeKey = [] {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    };
    homeKey();
    // An empty log also rules out a ray event, since that handler writes here too.
    EXPECT_EQ(RecordingViewBase::Take(), "");
    ShowHomeViewLogic::RegisterHomeBtn();
    homeKey();
    EXPECT_EQ(RecordingViewBase::Take(), "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus OnShowRay(True)");
    ShowHomeViewLogic::UnRegisterHomeBtn();
    homeKey();
    EXPECT_EQ(RecordingViewBase::Take(), "");
}

TEST_F(ShowHomeViewLogicTest, TheSettingRegistersTheHomeKeyAndTheDefinitionWordOnce) {
    Container::Regist<IOfflineVoiceCommandLogic, VoiceWords>();
    Container::Regist<ICommand, DefinitionCommand>(11);
    VoiceWords::Calls().clear();
    ShowHomeViewLogic::RegisterSetting();
    ShowHomeViewLogic::UnResigetSetting();
    // Registering again after the removal must leave one home listener. A leftover from the first
    // time would show the home twice on one key press and add a second OnShowRay(True) to the last
    // log.
    ShowHomeViewLogic::RegisterSetting();
    EXPECT_EQ(VoiceWords::Calls(), (std::vector<std::string>{"RegisterVoice(DefinitionVoice,'',false)",
                                                             "UnRegisterVoice(DefinitionVoice,'')",
                                                             "RegisterVoice(DefinitionVoice,'',false)"}));
    // Runs the callback that came with the word, which leads to the command registered under 11.
    VoiceWords::LastCallback()();
    EXPECT_EQ(RecordingViewBase::Take(), "Definition.Execute");
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    EXPECT_EQ(RecordingViewBase::Take(), "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus OnShowRay(True)")
        << "one listener, one home";
}

}  // namespace
}  // namespace Nimbo
