/*
 * Follows a spoken word from the simulated device through the receiver object to its action, its
 * toast or the guide event. Handlers write to a shared journal whether the toast was up when they
 * ran, and this is how the tests pin the order: a command runs before its toast, a guide event
 * comes after it.
 */
#include "voice/VoiceMessageReceiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/GuideEventID.h"
#include "shell/commands/ICommand.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"
#include "voice/OfflineVoiceCommandLogic.h"
#include "voice/VoiceClasses.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

// Shared by the whole process because DefinitionCommand is registered by type and the test holds
// no instance to read from. SetUp must clear it, or entries of an earlier test would remain.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A toast view without any recorded state counts as not shown.
bool ToastShown() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Toast::kToastView);
    return state && state->active;
}

class DefinitionCommand : public ICommand {
public:
    void Execute() override {
        Journal().push_back(std::string("Definition, toast shown: ") + (ToastShown() ? "yes" : "no"));
    }
    void Undo() override {}
};

class VoiceMessageReceiverTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        Journal().clear();
    }

public:
    // Public because a test body is a member of a class derived from the fixture, and C++ does not
    // let that class form a pointer to a protected member through the fixture's name.
    void OnGuideWord(int, const Engine::ObjectArray& param) {
        Journal().push_back("guide " + param.at(0).ToString() + ", toast shown: " + (ToastShown() ? "yes" : "no"));
    }
};

// The home's picture-clarity word, end to end: registered through the
// container, heard by the recogniser, called back on the receiver object,
// run as its command, then shown as a toast that hides after one second.
TEST_F(VoiceMessageReceiverTest, ASpokenWordRunsItsActionThenShowsItselfAsAToast) {
    Language(1, {"DefinitionVoice\tpicture clarity"});
    VoiceClasses::Provide();
    // Puts the test's command behind the id that the home's word runs, so that the journal can see
    // it run.
    VadevFramework::Container::Regist<ICommand, DefinitionCommand>(11);
    ShowHomeViewLogic::RegisterDefinitionVoice();
    EXPECT_EQ(VoiceMessageReceiver::Instance().gameObject()->name(), "VoiceMessageReceiver");

    ASSERT_TRUE(m_Side.Say("picture clarity"));
    RunFrames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Definition, toast shown: no"});
    EXPECT_TRUE(ToastShown());
    // Enough frames to outlast the toast's one second.
    RunFrames(70);
    EXPECT_FALSE(ToastShown());

    ShowHomeViewLogic::UnRegisterDefinitionVoice();
    // Say reports whether the device holds the word, so false shows that the removal reached it.
    EXPECT_FALSE(m_Side.Say("picture clarity"));
}

TEST_F(VoiceMessageReceiverTest, AGuideWordShowsTheToastBeforeTheGuideEvent) {
    VadevFramework::EventRegisterHelper events(VadevFramework::EventSystemManager::Instance());
    events.Register(VadevFramework::GuideEventID::GetVoiceMsg,
                    VadevFramework::OnEvent::Bind<&VoiceMessageReceiverTest::OnGuideWord>(this));
    // The result tells whether the receiver knows the method name; an unknown one leaves no
    // journal entry.
    EXPECT_TRUE(VoiceMessageReceiver::Instance().ReceiveMessage("GuideCallBack", "volume up"));
    EXPECT_FALSE(VoiceMessageReceiver::Instance().ReceiveMessage("OtherCallBack", "volume up"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"guide volume up, toast shown: yes"});
    // The handler is bound to this fixture, so it has to be taken off before the fixture is gone.
    events.UnRegisterAll();
}

}  // namespace
}  // namespace Nimbo
