/*
 * Plays the timed text sequence of view 44 twice over view 24, counting time in frames at 60 a
 * second. The fixture enters the view through UIManager and reads it and its presenter back from
 * the manager, so View() and Presenter() need Show() to have run. The first pass is closed midway
 * and the second runs to its end.
 */
#include "settings/info/UserCenterPresenter.h"

#include <gtest/gtest.h>

#include "settings/SettingsClasses.h"
#include "support/ScreenTest.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::UIManager;

class UserCenterTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        ScreenTest::TearDown();
    }
    void Show() {
        UIManager::Instance().Enter(44, VadevFramework::EnterOptions::PushStack);
        RunFrames(2);
    }
    Nimbo::UserCenterView& View() {
        return dynamic_cast<Nimbo::UserCenterView&>(*UIManager::Instance().State().HeldView(44));
    }
    Nimbo::UserCenterPresenter& Presenter() { return dynamic_cast<Nimbo::UserCenterPresenter&>(*View().Presenter()); }
};

TEST_F(UserCenterTest, TheSequenceEndsInTheInvitationAndClosingStopsItForANewStartNextTime) {
    UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    RunFrames(2);
    Show();
    EXPECT_TRUE(Presenter().Running());
    EXPECT_EQ(View().ContentText()->text(), "欢迎来到Quorvel的世界");
    RunFrames(60 * 4);
    EXPECT_EQ(View().ContentText()->text(), "这不是元宇宙 不是开放世界\r\n只是一个实验中的虚拟社区");
    View().QuitButton()->m_TapEvent();
    RunFrames(30);
    EXPECT_FALSE(Presenter().Running()) << "closing stops the sequence";
    // The text at closing is compared again 600 frames later, so a sequence still running behind
    // the closed view would show as changed text. The manager goes on holding the closed view,
    // which is why View() still answers.
    const std::string left = View().ContentText()->text();
    RunFrames(60 * 10);
    EXPECT_EQ(View().ContentText()->text(), left);

    Show();
    EXPECT_EQ(View().ContentText()->text(), "欢迎来到Quorvel的世界") << "a new start at step 1";
    EXPECT_FALSE(CanvasGroupExtends::IsActive(View().ButtonCanvas()));
    EXPECT_FALSE(CanvasGroupExtends::IsActive(View().InputCanvas()));
    // 1260 frames, 21 seconds, carry the second run past its last step.
    RunFrames(60 * 21);
    EXPECT_FALSE(Presenter().Running());
    EXPECT_TRUE(CanvasGroupExtends::IsActive(View().ButtonCanvas()));
    EXPECT_EQ(View().ContentText()->fontSize(), 24);
    View().BecomeButton()->m_TapEvent();
    EXPECT_FALSE(CanvasGroupExtends::IsActive(View().TextCanvas()));
    EXPECT_TRUE(CanvasGroupExtends::IsActive(View().InputCanvas()));
}

}  // namespace
}  // namespace NimboTest
