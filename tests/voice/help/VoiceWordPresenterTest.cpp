/*
 * Opens the help page, view 41, above view 9 and checks which language's groups it shows and that
 * each way of closing it also removes its back handler. EnterPage enters the view, runs frames and
 * keeps the view in m_View for the checks. m_Quit collects the ids of closing views, through a
 * delegate that lives as long as the fixture.
 */
#include "voice/help/VoiceWordPresenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/UIRegister.h"
#include "ui/manager/UIManager.h"
#include "voice/VoiceClasses.h"
#include "voice/VoiceTest.h"
#include "voice/help/VoiceWordView.h"

namespace Nimbo {
namespace {

using VadevFramework::EnterOptions;
using VadevFramework::UIManager;

// The help page (41) entered over the text toast (9) as the group below it.
class VoiceWordPresenterTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        VoiceClasses::Provide();
        UIRegister::RegistAll();
        // BackLogic is a shared instance. Clearing it first lets the tests count handlers from
        // zero.
        BackLogic::Instance().Clear();
        BackLogic::Instance().Initialize();
        UIManager::Instance().AddOnViewQuitStartEvent(m_OnQuit);
        UIManager::Instance().Enter(9, EnterOptions::PushStack);
        RunFrames(2);
    }
    void TearDown() override {
        // The delegate captures this fixture, so the shared UIManager must let go of it before the
        // fixture is destroyed.
        UIManager::Instance().RemoveOnViewQuitStartEvent(m_OnQuit);
        BackLogic::Instance().Release();
        BackLogic::Instance().Clear();
        VoiceTest::TearDown();
    }
    void EnterPage() {
        UIManager::Instance().Enter(41, EnterOptions::PushStack);
        RunFrames(3);
        m_View = std::dynamic_pointer_cast<VoiceWordView>(UIManager::Instance().State().HeldView(41));
        ASSERT_NE(m_View, nullptr);
    }
    // The groups are judged by their alpha alone: a group of the other language still exists in
    // the view, at alpha 0.
    static bool Shown(const Engine::CanvasGroup* group) { return group->alpha() > 0; }

    // Shared ownership keeps the view readable after the page is popped, which the end of the
    // language test relies on.
    std::shared_ptr<VoiceWordView> m_View;
    std::vector<int> m_Quit;
    VadevFramework::OnViewSwitchDelegate m_OnQuit{[this](int id) { m_Quit.push_back(id); }};
};

TEST_F(VoiceWordPresenterTest, ShowsTheWordsOfTheRecogniserLanguage) {
    struct Case {
        int language;
        bool chinese;
    };
    // Language 7 shows that the US groups are not tied to language 1. The return to 0 shows that
    // the choice is made at each entry and not kept from an earlier one.
    for (Case c : {Case{0, true}, Case{1, false}, Case{7, false}, Case{0, true}}) {
        Language(c.language, {"Voice Commands\tSpoken words", "Voice Commands Doc\tSay them"});
        EnterPage();
        EXPECT_EQ(Shown(m_View->WordCN()), c.chinese) << c.language;
        EXPECT_EQ(Shown(m_View->VoiceWordDoc_CN()), c.chinese) << c.language;
        EXPECT_EQ(Shown(m_View->WordUS()), !c.chinese) << c.language;
        EXPECT_EQ(Shown(m_View->VoiceWordDoc_US()), !c.chinese) << c.language;
        // Closes the page so that the next pass enters it again under its new language.
        UIManager::Instance().Pop();
        RunFrames(3);
    }
    EXPECT_EQ(m_View->WordCN()->transform()->parent()->Find("VoiceWordTitle")->GetComponent<Engine::Text>()->text(),
              "Spoken words")
        << "the texts are set once, when the page is made";
}

TEST_F(VoiceWordPresenterTest, TheBackButtonAndTheBackKeyPopThePageAndItsHandler) {
    EnterPage();
    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 1u);
    // Calls the button's tap event directly, with no touch input involved.
    m_View->BackButton()->m_TapEvent();
    RunFrames(3);
    // Only 41 is listed: view 9 starts no quit, either when the page covers it or when the page is
    // popped.
    EXPECT_EQ(m_Quit, std::vector<int>{41});
    EXPECT_TRUE(BackLogic::Instance().Handlers().empty());

    EnterPage();
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::BackBtnDown);
    RunFrames(3);
    EXPECT_EQ(m_Quit, (std::vector<int>{41, 41}));
    EXPECT_TRUE(BackLogic::Instance().Handlers().empty());

    EnterPage();
    // Goes past both the button and the back key, so the handler has to be removed by the closing
    // of the page itself.
    UIManager::Instance().Quit(41);
    RunFrames(3);
    EXPECT_TRUE(BackLogic::Instance().Handlers().empty()) << "whichever way the page closes";
}

}  // namespace
}  // namespace Nimbo
