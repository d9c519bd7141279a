/*
 * Drives the sex choice screen, view 51, through its buttons and checks what reaches the shared
 * avatar model and the body's materials. Each test first loads a catalogue through Load, which
 * ends on the landing screen. The tests with a saved figure then open view 51 themselves with
 * EnterAlone. Marking a sex changes only the view. The confirm button carries the choice into the
 * model and on to the body, while back drops it.
 */
#include "avatar/editor/sexchoose/AvatarSexChoosePresenter.h"

#include <gtest/gtest.h>

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/editor/sexchoose/AvatarSexChooseView.h"
#include "avatar/support/AvatarScreenTest.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

class AvatarSexChoosePresenterTest : public AvatarScreenTest {
public:
    // Loads a catalogue whose saved figure (when `saved`) is of `sex`.
    void Load(bool saved, const char* sex) {
        // Works on its own catalogue object, edited before Serve, because the command run
        // afterwards reads what was served.
        nlohmann::json catalogue = Catalogue();
        if (saved) catalogue["Data"]["id"] = 12;
        if (sex) catalogue["Data"]["sex"] = sex;
        Serve(catalogue);
        RunAvatarCommand();
        ASSERT_TRUE(RunUntilLoaded());
    }
    static Nimbo::AvatarSexChooseView& View() {
        // The view is looked up again on each call, so no test keeps a reference across a screen
        // change. Casting to a reference throws if view 51 is of another type.
        return dynamic_cast<Nimbo::AvatarSexChooseView&>(*VadevFramework::UIManager::Instance().State().HeldView(51));
    }
};

TEST_F(AvatarSexChoosePresenterTest, ANewWearerSeesMaleMarked) {
    Load(false, nullptr);
    ASSERT_EQ(Shown(), "51");
    EXPECT_TRUE(View().IsMaleSelect());
    EXPECT_FALSE(View().IsFemaleSelect());
    EXPECT_TRUE(View().BtnMale()->GetComponent<Nimbo::AvatarUIOnHoverEvent>()->IsSelect());
    EXPECT_FALSE(View().BtnFemale()->GetComponent<Nimbo::AvatarUIOnHoverEvent>()->IsSelect());
    EXPECT_FALSE(m_Model->IsThisViewHome());
}

TEST_F(AvatarSexChoosePresenterTest, MarkingFemaleThenBackKeepsASavedMaleFigureAsItWas) {
    Load(true, "male");
    // A copy taken before the screen opens, so the later comparison would notice a change made in
    // place.
    const auto refs = m_Model->AvatarInfo()->Refs;
    Nimbo::AvatarEditorFlow::EnterAlone(51);
    View().BtnFemale()->m_TapEvent();
    EXPECT_TRUE(View().IsFemaleSelect());
    EXPECT_TRUE(View().BtnFemale()->GetComponent<Nimbo::AvatarUIOnHoverEvent>()->IsSelect());
    EXPECT_FALSE(View().BtnMale()->GetComponent<Nimbo::AvatarUIOnHoverEvent>()->IsSelect());
    PressBack();
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_EQ(m_Model->AvatarInfo()->Sex, "male");
    EXPECT_EQ(m_Model->AvatarInfo()->Refs, refs);
    EXPECT_TRUE(m_Model->IsEdit());
    EXPECT_FALSE(m_Model->IsFullBody());
}

TEST_F(AvatarSexChoosePresenterTest, ConfirmingFemalePutsTheFemaleBodyOnTheBeardSlot) {
    Load(true, "male");
    auto* body = Engine::GameObject::Create("Body")->AddComponent<Engine::SkinnedMeshRenderer>();
    auto beard = std::make_shared<Engine::Material>("Unlit/Transparent");
    // The four slots start with different contents. Slot 2 holds a separate beard material, so
    // finding the female material there later proves that confirming replaced it.
    body->SetSharedMaterials({m_Model->BoyMat(), nullptr, beard, nullptr});
    m_Model->SetAvatarRender(body);
    Nimbo::AvatarEditorFlow::EnterAlone(51);
    View().BtnFemale()->m_TapEvent();
    View().BtnDefine()->m_TapEvent();

    // Checked first, since two null materials would also compare equal on the next line.
    ASSERT_TRUE(m_Model->GirlMat());
    EXPECT_EQ(body->sharedMaterials()[2], m_Model->GirlMat());
    EXPECT_EQ(body->sharedMaterials()[0], m_Model->BoyMat());  // the rest is the figure screen's
    EXPECT_EQ(m_Model->AvatarInfo()->Sex, "female");
    EXPECT_EQ(m_Model->AvatarInfo()->Refs, m_Model->GirlRefs());
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_FALSE(m_Model->IsSaveSucc() || m_Model->IsEditHome() || m_Model->IsFullBody());
}

}  // namespace
}  // namespace NimboTest
