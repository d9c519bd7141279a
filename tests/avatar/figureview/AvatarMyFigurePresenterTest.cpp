/*
 * Drives the figure screen's presenter the way a user and the rest of the app would: through
 * button taps, swipes, the home key and events sent over the event system. Each test loads the
 * screen with LoadAlone, acts, and then reads the result from the view, the presenter and the
 * shared model. The gesture source, the ray mode and the toast are shared outside the screen, so
 * tests set or reset them before relying on them.
 */
#include "avatar/figureview/AvatarMyFigurePresenter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/support/AvatarFigureScreenTest.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/touch/GestureSource.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;

// The gesture source is reset after the base has set the screen up and again before it is torn
// down, so no gesture state passes from one test to the next.
class AvatarMyFigurePresenterTest : public AvatarFigureScreenTest {
public:
    void SetUp() override {
        AvatarFigureScreenTest::SetUp();
        Platform::GestureSource::Reset();
    }
    void TearDown() override {
        Platform::GestureSource::Reset();
        AvatarFigureScreenTest::TearDown();
    }
    // A swipe of `fingers` fingers moving `dx` across the pad.
    void Swipe(int fingers, float dx) {
        // No direction is named, so the tests depend on dx alone.
        Platform::GestureSource::Feed(
            {fingers, Platform::GestureKind::Swipe, Platform::SwipeDirection::None, {0, 0}, {dx, 0}});
        RunFrames(20);  // the swipe, then the turn's tween to its end
    }
    // Stands in for the ray by calling the drag area's pointer handlers directly with default
    // event data.
    static void RayOverDrag(bool over) {
        Engine::PointerEventData data;
        if (over)
            View().UIOnDrag()->OnPointerEnter(data);
        else
            View().UIOnDrag()->OnPointerExit(data);
    }
    // The figure turned to `degrees`, whole turns aside.
    static bool TurnedTo(float degrees) { return std::abs(std::remainder(Turn() - degrees, 360.0f)) < 0.01f; }
    // Names the visible controls in the order of this list, joined by single spaces, and gives an
    // empty string when none is shown.
    static std::string Controls() {
        std::string shown;
        for (const char* path : {"Title", "BtnEnlarge", "BtnNarrow", "BtnEdit"})
            if (CanvasShown(path)) shown += (shown.empty() ? "" : " ") + std::string(path);
        return shown;
    }
};

TEST_F(AvatarMyFigurePresenterTest, StandingAloneItShowsTheWholeFigureWithItsControlsAndRecords) {
    LoadAlone("female");
    EXPECT_TRUE(Presenter().IsWholeBody());
    EXPECT_FALSE(View().BackgroundShown());
    EXPECT_EQ(Controls(), "Title BtnNarrow BtnEdit");
    EXPECT_EQ(View().RawImage()->texture(), View().Camera()->targetTexture());
    EXPECT_TRUE(View().Camera()->enabled());
    // The swipe tests count their expected angles from this starting turn of 180.
    EXPECT_FLOAT_EQ(Turn(), 180);
    // IsStop reads the other way round from its name: it is true while recording runs and false
    // once it has stopped.
    EXPECT_TRUE(View().Controller()->IsStop());                                 // recording
    EXPECT_TRUE(RunFramesUntil([] { return View().Controller()->IsInit(); }));  // the recorder answered
    // The figure's parts reach the model, on the figure layer its camera alone draws.
    ASSERT_TRUE(m_Model->AvatarRender());
    EXPECT_EQ(m_Model->AvatarRender()->gameObject()->layer(), Nimbo::AvatarUpdateData::kFigureLayer);
    // The mask has one bit per layer, so equality shows that the camera draws this layer and no
    // other.
    EXPECT_EQ(View().Camera()->cullingMask(), 1 << Nimbo::AvatarUpdateData::kFigureLayer);
    EXPECT_TRUE(m_Model->Tongue() && m_Model->Lower_jaw_teeth() && m_Model->CurAvatarModel());
    EXPECT_TRUE(m_Model->GetAvatarModel("Hair_GRP"));
    EXPECT_FALSE(m_Model->BsDic().empty());

    // Narrowing swaps the button on offer: BtnNarrow goes and BtnEnlarge takes its place.
    View().BtnNarrow()->m_TapEvent();
    EXPECT_FALSE(Presenter().IsWholeBody());
    EXPECT_TRUE(View().BackgroundShown());
    EXPECT_EQ(Controls(), "Title BtnEnlarge BtnEdit");
}

TEST_F(AvatarMyFigurePresenterTest, EditingStopsTheRecordingClosesTheMouthAndLeavesTheControlsOff) {
    LoadAlone();
    Engine::SkinnedMeshRenderer* body = m_Model->AvatarRender();
    body->SetBlendShapeWeight(0, 80);  // the mouth open
    // Empties the journal, so the next reading holds only what the edit tap caused.
    TakeJournal();
    View().BtnEdit()->m_TapEvent();
    EXPECT_EQ(TakeJournal(), "53+ 52+ 55+");  // after the figure, shown again
    EXPECT_FALSE(View().Controller()->IsStop());
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0);
    EXPECT_TRUE(m_Model->IsEdit());
    EXPECT_EQ(Controls(), "");
    EventSystemManager::Instance().Send(AvatarEventID::HalfBody);  // the part list chose the eye
    EXPECT_TRUE(View().BackgroundShown());
    EXPECT_FALSE(Presenter().IsWholeBody());
}

TEST_F(AvatarMyFigurePresenterTest, ARefusedMicrophoneWarnsOnShowAndOnTheAnswerAndTheFigureStillTurns) {
    // The permission is taken away before the screen loads, because showing the screen already
    // checks it.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        device.grantedPermissions.erase("AUDIO_RECORD");
        device.grantsPermissionRequests = false;
    });
    LoadAlone();
    const std::string warning = VadevFramework::TDLanguageTable::Get("PermissionToast");
    EXPECT_EQ(LastToast(), warning);
    // The second warning has the same text as the first, so the toast is cleared to tell them
    // apart.
    Nimbo::Toast::Reset();
    ASSERT_TRUE(RunFramesUntil([&] { return LastToast() == warning; }));  // the refusal
    EXPECT_FALSE(View().Controller()->IsStop());

    VadevFramework::ThreeDofManager::Instance().SetIsSpaceRayEnable(false);
    RayOverDrag(true);
    Swipe(2, 30);
    // The figure turns against the swipe, one degree per unit: 180 - 30 = 150. Refusing the
    // microphone must not block this.
    EXPECT_TRUE(TurnedTo(150));
    View().BtnNarrow()->m_TapEvent();
    EXPECT_FALSE(Presenter().IsWholeBody());
}

TEST_F(AvatarMyFigurePresenterTest, OnlySwipesOfTheRayModesGestureOverTheDragAreaTurnTheFigure) {
    LoadAlone();
    // With the space ray off the turning gesture takes two fingers. With it on, further down, it
    // takes one.
    VadevFramework::ThreeDofManager::Instance().SetIsSpaceRayEnable(false);
    RayOverDrag(false);
    Swipe(2, 30);
    EXPECT_FLOAT_EQ(Turn(), 180);  // the ray is elsewhere

    RayOverDrag(true);
    Swipe(1, 30);
    EXPECT_FLOAT_EQ(Turn(), 180);  // one finger is not this mode's gesture
    Swipe(2, -200);
    // 380 and 20 are the same position, which is why TurnedTo ignores whole turns.
    EXPECT_TRUE(TurnedTo(380));  // 180 + 200: past a whole turn

    VadevFramework::ThreeDofManager::Instance().SetIsSpaceRayEnable(true);
    // The flag alone is not the whole switch: the change is also announced by this event before
    // the new gesture is tried.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::Change3Dof);
    // Later angles are measured from here, whichever way the turn past 360 is reported.
    const float before = Turn();
    Swipe(2, 30);
    EXPECT_FLOAT_EQ(Turn(), before);
    Swipe(1, 30);
    EXPECT_TRUE(TurnedTo(before - 30));

    RayOverDrag(false);
    Swipe(1, 30);
    // The angle is the same as after the last swipe, so this one added nothing with the ray gone.
    EXPECT_TRUE(TurnedTo(before - 30));
}

TEST_F(AvatarMyFigurePresenterTest, HomeInTheEditingGroupResumesItWithThePictureOn) {
    LoadAlone();
    View().BtnEdit()->m_TapEvent();
    m_Model->SetIsThisViewHome(true);  // the editing frame's stand-in is up
    // Switches to the half-body framing first, so that the check after resuming can tell a kept
    // framing from a fresh whole-body one.
    EventSystemManager::Instance().Send(AvatarEventID::HalfBody);
    PressHome();
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_TRUE(m_Model->IsEditHome());
    // The camera stays on through home while editing, unlike after CloseCamera.
    EXPECT_TRUE(View().Camera()->enabled());

    RunAvatarCommand();
    EXPECT_EQ(Shown(), "52 53 55 56");
    EXPECT_FALSE(Presenter().IsWholeBody());  // the framing kept
    EXPECT_EQ(View().RawImage()->texture(), View().Camera()->targetTexture());
    EXPECT_EQ(Controls(), "");
    EXPECT_FALSE(View().Controller()->IsStop());  // editing: no lip sync
}

TEST_F(AvatarMyFigurePresenterTest, CloseCameraSwitchesThePictureAndCameraOff) {
    LoadAlone();
    // The event must both clear the picture and disable the camera, so each is checked.
    EventSystemManager::Instance().Send(AvatarEventID::CloseCamera);
    EXPECT_EQ(View().RawImage()->texture(), nullptr);
    EXPECT_FALSE(View().Camera()->enabled());
}

}  // namespace
}  // namespace NimboTest
