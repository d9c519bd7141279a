#include "avatar/editor/flow/AvatarEditorFlow.h"

#include <gtest/gtest.h>

#include "avatar/editor/sexchoose/AvatarSexChooseView.h"
#include "avatar/support/AvatarScreenTest.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AvatarEventID.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

// The editor's ways in and out, end to end: the avatar command, the loading
// screen over the local cloud, the sex choice, and the stand-ins of the
// figure and the editing group.
class AvatarEditorFlowTest : public AvatarScreenTest {
public:
    void LoadTo(const char* shown, bool saved) {
        nlohmann::json catalogue = Catalogue();
        if (saved) catalogue["Data"]["id"] = 31;
        Serve(catalogue);
        RunAvatarCommand();
        ASSERT_TRUE(RunUntilLoaded());
        ASSERT_EQ(Shown(), shown);
        TakeJournal();
    }
    static Nimbo::AvatarSexChooseView& SexChoice() {
        return dynamic_cast<Nimbo::AvatarSexChooseView&>(*VadevFramework::UIManager::Instance().State().HeldView(51));
    }
    // The model's five flow flags, set ones named.
    std::string Flags() const {
        std::string flags;
        auto add = [&](bool set, const char* name) {
            if (set) flags += (flags.empty() ? "" : " ") + std::string(name);
        };
        add(m_Model->IsEdit(), "IsEdit");
        add(m_Model->IsEditHome(), "IsEditHome");
        add(m_Model->IsSaveSucc(), "IsSaveSucc");
        add(m_Model->IsThisViewHome(), "IsThisViewHome");
        add(m_Model->IsFullBody(), "IsFullBody");
        return flags;
    }
    std::size_t CloudRequests() const { return m_Cloud->Requests().size(); }
    void OnCloseCamera(int, const Engine::ObjectArray&) { ++closed; }

    int closed = 0;
};

TEST_F(AvatarEditorFlowTest, ConfirmingTheSexThenLeavingWithoutSavingGoesHomeAndTheNextEntryLoads) {
    LoadTo("51", false);
    EXPECT_EQ(Flags(), "IsFullBody");
    SexChoice().BtnDefine()->m_TapEvent();
    EXPECT_EQ(TakeJournal(), "56+ 53+ 52+ 55+");  // the group, in its order
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_EQ(Flags(), "IsEdit IsThisViewHome");

    PressBack();  // the editing frame's leave dialog: leave without saving
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(Flags(), "IsThisViewHome");  // neither IsEditHome nor IsSaveSucc

    RunAvatarCommand();
    EXPECT_EQ(Shown(), "58");
}

TEST_F(AvatarEditorFlowTest, HomeInTheEditingGroupThenTheCommandBringsItBackWithoutLoading) {
    LoadTo("51", false);
    SexChoice().BtnDefine()->m_TapEvent();
    PressHome();
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_TRUE(m_Model->IsEditHome());
    TakeJournal();

    const std::size_t asked = CloudRequests();
    RunAvatarCommand();
    EXPECT_TRUE(TakeJournal().ends_with("56+ 53+ 52+ 55+"));
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_EQ(Flags(), "IsEdit IsEditHome IsSaveSucc IsThisViewHome");
    RunFrames(30);
    EXPECT_EQ(CloudRequests(), asked);  // nothing fetched
}

TEST_F(AvatarEditorFlowTest, HomeWhileTheFigureStandsAloneLeavesIsEditHomeOff) {
    LoadTo("56", true);
    EXPECT_EQ(Flags(), "IsFullBody");
    PressHome();
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_FALSE(m_Model->IsEditHome());
    RunAvatarCommand();
    EXPECT_EQ(Shown(), "58");
}

TEST_F(AvatarEditorFlowTest, TheSexChoicesBackLeavesForHomeWithoutASavedFigureAndForTheGroupWithOne) {
    VadevFramework::EventRegisterHelper events(VadevFramework::EventSystemManager::Instance());
    events.Register(VadevFramework::AvatarEventID::CloseCamera,
                    VadevFramework::OnEvent::Bind<&AvatarEditorFlowTest::OnCloseCamera>(this));
    LoadTo("51", false);
    PressBack();
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(TakeJournal(), "24+ 0+");
    EXPECT_EQ(closed, 1);  // the figure's camera told to close

    LoadTo("56", true);
    Nimbo::AvatarEditorFlow::EnterAlone(51);  // the editing frame's sex button
    PressBack();
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_EQ(Flags(), "IsEdit IsThisViewHome");  // the figure took IsSaveSucc when shown
}

}  // namespace
}  // namespace NimboTest
