#include "browser/frames/SubWebGroupPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "browser/frames/FrameTest.h"
#include "engine/canvas/EventData.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/input/RayManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::ViewEventID;
using Strings = std::vector<std::string>;

constexpr int kTouchDown = 1;  // Platform::GestureKind
constexpr int kTouchUp = 2;
constexpr int kSimpleTap = 3;
constexpr float kWorldLift = 8.14f;  // 814 canvas units under the 0.01-scaled "WindowUI"

class SubWebGroupPresenterTest : public FrameTest {
protected:
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
    // The bottom bar and the corner handles; the hover show/hide is off while the frame moves.
    static bool ControlsOn(const Nimbo::SubWebGroupView& frame) {
        return frame.CanvasShowHide()->IsActive() != PresenterOf(frame).IsMove() &&
               frame.BottomCanvas()->gameObject()->activeSelf() && frame.ScaleCanvas()->gameObject()->activeSelf();
    }
    static bool ControlsOff(const Nimbo::SubWebGroupView& frame) {
        return !frame.CanvasShowHide()->IsActive() && !frame.BottomCanvas()->gameObject()->activeSelf() &&
               !frame.ScaleCanvas()->gameObject()->activeSelf();
    }
    // The frame's turn about the vertical axis, in (-180, 180].
    static float Yaw(const Nimbo::SubWebGroupView& frame) {
        const float yaw = frame.RootTran()->eulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    static void Send(ViewEventID id, const Engine::ObjectArray& param = {}) {
        EventSystemManager::Instance().Send(id, param);
    }
    // A frame made in 3DoF mode whose first follow has been ended by the touch pad.
    std::shared_ptr<Nimbo::SubWebGroupView> PlacedFrame(bool spaceRay) {
        SetModes(true, spaceRay);
        auto frame = AddFrame();
        RunFrames(1);
        Gesture(1, spaceRay ? kTouchUp : kSimpleTap);
        EXPECT_FALSE(PresenterOf(*frame).IsMove());
        return frame;
    }
};

// A frame made in 3DoF mode follows the ray at 120 from the laser's origin,
// dimmed, with its controls and the touch-pad tip on and the ray out of
// raycasting; its finger handlers come one frame later, so the two-finger
// push of the creation frame is not heard; a short tap ends the follow.
TEST_F(SubWebGroupPresenterTest, NewFrameIn3DofFollowsTheRayFromTheNextFrame) {
    SetModes(true, false);
    Record({static_cast<int>(ViewEventID::OpenEdgeDetection),
            static_cast<int>(VadevFramework::PointerRayEventID::OnRayFixedShow)});
    const glm::vec3 target = glm::normalize(glm::vec3(0.3f, 0.1f, 1));
    PointAt(target);
    auto frame = AddFrame();
    auto& presenter = PresenterOf(*frame);
    EXPECT_TRUE(presenter.IsMove());
    EXPECT_EQ(presenter.Distance(), 120);
    EXPECT_TRUE(ControlsOn(*frame));
    EXPECT_EQ(VadevFramework::RayManager::CurrentRay(), nullptr);
    EXPECT_EQ(VadevFramework::TouchEventController::Instance().OnTouchDown2Fingers.ListenerCount(), 0);
    EXPECT_EQ(Take(events), (Strings{"OnRayFixedShow(True)"}));

    RunFrames(1);
    LateUpdate();
    ExpectNear(frame->RootTran()->position(), target * 120.0f + glm::vec3(0, kWorldLift, 0));
    EXPECT_EQ(VadevFramework::TouchEventController::Instance().OnTouchDown2Fingers.ListenerCount(), 1);
    EXPECT_EQ(Take(events), (Strings{"OpenEdgeDetection(False)"}));
    Gesture(2, kTouchDown, 0, 50);
    EXPECT_EQ(presenter.Distance(), 170);
    RunFrames(6);
    EXPECT_NEAR(frame->CenterCanvasGroup()->alpha(), 0.3f, 1e-4f);
    EXPECT_NEAR(frame->TouchPadTip()->alpha(), 1, 1e-4f);
    EXPECT_NEAR(frame->ThreeDofTip()->alpha(), 0, 1e-4f);

    Gesture(1, kSimpleTap);
    EXPECT_FALSE(presenter.IsMove());
    EXPECT_EQ(Take(events), (Strings{"OpenEdgeDetection(True)", "OnRayFixedShow(False)"}));
    EXPECT_EQ(VadevFramework::RayManager::CurrentRay(), laserCtrl);
    const glm::vec3 stayed = frame->RootTran()->position();
    PointAt({0, 0, 1});
    LateUpdate();
    EXPECT_EQ(frame->RootTran()->position(), stayed);
}

// Outside 3DoF mode the frame stands 71 ahead of the camera on its forward's
// horizontal part at world height -19.5, raised by 814 canvas units, at scale
// 1, facing the wearer, without its controls.
TEST_F(SubWebGroupPresenterTest, FixedFrameStandsAheadAtItsHeightFacingTheWearer) {
    camera->transform()->SetPosition({2, 5, -3});
    camera->transform()->SetEulerAngles({20, 30, 0});
    const glm::vec3 f = camera->transform()->forward();
    auto frame = AddFrame();
    ExpectNear(frame->RootTran()->position(), {2 + f.x * 71, -19.5f + kWorldLift, -3 + f.z * 71});
    EXPECT_EQ(frame->RootTran()->localScale(), glm::vec3(1));
    const glm::vec3 to = frame->RootTran()->position() - glm::vec3(2, 5, -3);
    EXPECT_NEAR(Yaw(*frame), glm::degrees(std::atan2(to.x, to.z)), 1e-3f);
    EXPECT_NEAR(frame->RootTran()->eulerAngles().x, 0, 1e-3f);
    EXPECT_TRUE(ControlsOff(*frame));
    EXPECT_FALSE(PresenterOf(*frame).IsMove());
}

// The move starts by a tap with the ray on the touch pad and by a touch
// start with the space ray, not the other way round; it takes the ray's
// length, and the push works with two fingers on the touch pad and one with
// the space ray: a movement up to 0.02 a frame does not count, and the
// distance stays between 20 and 300 once it is updated.
TEST_F(SubWebGroupPresenterTest, MoveStartsAndPushesPerRayMode) {
    struct Case {
        bool spaceRay;
        bool byTap;
        float rayLength;
        int fingers;
        float dy;
        bool moves;
        float distance;
    };
    const Case cases[] = {
        {false, true, 50, 2, 0.021f, true, 50.021f},
        {false, true, 50, 2, 0.02f, true, 50},
        {false, true, 50, 2, -0.021f, true, 49.979f},
        {false, true, 50, 1, 5, true, 50},
        {false, true, 10, 2, 0, true, 20},
        {false, true, 400, 2, 0.5f, true, 300},
        {false, false, 50, 2, 5, false, 0},
        {true, false, 50, 1, 0.021f, true, 50.021f},
        {true, false, 50, 2, 5, true, 50},
        {true, false, 10, 1, 0, true, 20},
        {true, true, 50, 1, 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "space ray " << c.spaceRay << ", tap " << c.byTap << ", length "
                                        << c.rayLength << ", fingers " << c.fingers << ", dy " << c.dy);
        auto frame = PlacedFrame(c.spaceRay);
        auto& presenter = PresenterOf(*frame);
        laser->SetDistance(c.rayLength);
        if (c.byTap)
            frame->MoveBtn()->m_TapEvent();
        else
            presenter.MoveBtnTouchStart();
        EXPECT_EQ(presenter.IsMove(), c.moves);
        if (!c.moves) continue;
        EXPECT_EQ(presenter.Distance(), c.rayLength);
        Gesture(c.fingers, kTouchDown, 0, c.dy);
        EXPECT_NEAR(presenter.Distance(), c.distance, 1e-4f);
        Gesture(1, c.spaceRay ? kTouchUp : kSimpleTap);
        EXPECT_FALSE(presenter.IsMove());
        frame->Hide({});
        frame->Destroy();
    }
}

// Leaving 3DoF mode closes the frames whose window is not current, each
// naming its id; the current one is reset to scale 1 before it is placed 71
// ahead, so its lift is 814 at scale 1, and loses its controls; coming back
// to 3DoF mode brings them back where the frame stands.
TEST_F(SubWebGroupPresenterTest, Leaving3DofClosesTheOtherWindowsAndFixesTheCurrentOne) {
    auto first = PlacedFrame(false);
    auto second = PlacedFrame(false);
    auto third = PlacedFrame(false);
    second->RootTran()->SetLocalScale({2, 2, 2});
    List()->SelectAsFirst(PresenterOf(*second).Model());
    Record({static_cast<int>(ViewEventID::CloseSubWebGroup)});
    SetModes(false, false);
    for (auto* frame : {third.get(), second.get(), first.get()}) frame->ChangeViewThreeDofState(false);
    EXPECT_EQ(Take(events),
              (Strings{"CloseSubWebGroup(" + third->ID() + ")", "CloseSubWebGroup(" + first->ID() + ")"}));
    ASSERT_EQ(List()->WebModelList().size(), 1u);
    EXPECT_EQ(List()->WebModelList().front(), PresenterOf(*second).Model());
    EXPECT_EQ(second->RootTran()->localScale(), glm::vec3(1));
    ExpectNear(second->RootTran()->position(), {0, -19.5f + kWorldLift, 71});
    EXPECT_TRUE(ControlsOff(*second));
    EXPECT_EQ(first->RootTran(), nullptr);

    SetModes(true, false);
    const glm::vec3 stood = second->RootTran()->position();
    second->ChangeViewThreeDofState(true);
    EXPECT_TRUE(ControlsOn(*second));
    EXPECT_FALSE(PresenterOf(*second).IsMove());
    EXPECT_EQ(second->RootTran()->position(), stood);
}

// The sub-view events act only for the frame's own window and with the
// parameters they need; the web page and the panel are made on first use
// and shown again afterwards.
TEST_F(SubWebGroupPresenterTest, SubViewEventsActForTheirOwnWindowOnly) {
    auto frame = AddFrame();
    const std::string id = frame->ID();
    EXPECT_EQ(Take(subViewCalls), (Strings{"18 Create", "18 Show", "14 Create", "14 Show"}));
    Record({static_cast<int>(ViewEventID::OnOpenWeb)});
    struct Case {
        ViewEventID event;
        Engine::ObjectArray param;
        Strings calls;
    };
    const Case cases[] = {
        {ViewEventID::OpenWebBrowser, {}, {}},
        {ViewEventID::OpenWebBrowser, {std::string("another")}, {}},
        {ViewEventID::OpenNavFav, {id}, {}},
        {ViewEventID::OpenNavFav, {std::string("another"), true}, {}},
        {ViewEventID::OpenFav, {id}, {}},
        {ViewEventID::CloseWebBrowser, {std::string("another")}, {}},
        {ViewEventID::OpenNavFav, {id, false}, {}},
        {ViewEventID::OpenNavFav, {id, true}, {"22 Create", "22 Show"}},
        {ViewEventID::OpenNavFav, {id, false}, {"22 Hide"}},
        {ViewEventID::OpenNavFav, {id, true}, {"22 Show"}},
        {ViewEventID::OpenFav, {id, false}, {"14 Hide"}},
        {ViewEventID::OpenFav, {id, true}, {"14 Show"}},
        {ViewEventID::OpenWebBrowser, {id}, {"14 Hide"}},
        {ViewEventID::CloseWebBrowser, {id}, {"14 Show"}},
        {ViewEventID::OpenWebBrowser, {id}, {"14 Hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.event) << " with " << c.param.size() << " params");
        Send(c.event, c.param);
        EXPECT_EQ(Take(subViewCalls), c.calls);
    }
    EXPECT_EQ(Take(events), (Strings{"OnOpenWeb()", "OnOpenWeb()"}));
    ASSERT_NE(PresenterOf(*frame).WebView(), nullptr);
    EXPECT_EQ(PresenterOf(*frame).WebView()->ParentNode(), frame->CenterCanvas());
    EXPECT_EQ(frame->SubViews().size(), 4u);
}

// The ray entering a frame makes its window the current one, announced as such.
TEST_F(SubWebGroupPresenterTest, TheRayOnAFrameMakesItsWindowCurrent) {
    auto first = AddFrame();
    auto second = AddFrame();
    ASSERT_EQ(List()->PickFirst(), PresenterOf(*second).Model());
    Record({static_cast<int>(ViewEventID::ChangeCurWebModel)});
    Engine::PointerEventData pointer;
    first->OnHoverEvent()->OnPointerEnter(pointer);
    EXPECT_EQ(List()->PickFirst(), PresenterOf(*first).Model());
    EXPECT_EQ(Take(events), (Strings{"ChangeCurWebModel(model)"}));
    first->OnHoverEvent()->OnPointerExit(pointer);
    EXPECT_EQ(List()->PickFirst(), PresenterOf(*first).Model());
}

// Closing hides every sub-view (the open page's native window closes with
// it), removes the window from the list, names the frame's id and takes the
// frame's objects away.
TEST_F(SubWebGroupPresenterTest, CloseHidesEverySubViewAndForgetsTheWindow) {
    auto frame = AddFrame();
    const std::string id = frame->ID();
    Send(ViewEventID::OpenNavFav, {id, true});
    Send(ViewEventID::OpenWebBrowser, {id});
    Deliver(PresenterOf(*frame).Model());
    Take(subViewCalls);
    WebCalls();
    Record({static_cast<int>(ViewEventID::CloseSubWebGroup)});
    Engine::GameObject* root = frame->RootTran()->gameObject();
    const Engine::Ref<Engine::GameObject> rootRef(root);
    frame->CloseBtn()->m_TapEvent();
    EXPECT_EQ(Take(subViewCalls), (Strings{"18 Hide", "14 Hide", "22 Hide"}));
    RunFrames(1);
    const Strings calls = WebCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "closeWindow"), calls.end());
    EXPECT_TRUE(List()->WebModelList().empty());
    EXPECT_EQ(Take(events), (Strings{"CloseSubWebGroup(" + id + ")"}));
    EXPECT_FALSE(rootRef);
    EXPECT_TRUE(frame->SubViews().empty());
}

// The re-centre event turns the frame to the wearer and leaves it where it is.
TEST_F(SubWebGroupPresenterTest, RecentreTurnsTheFrameWithoutMovingIt) {
    auto frame = AddFrame();
    const glm::vec3 stood = frame->RootTran()->position();
    camera->transform()->SetPosition({30, 0, 0});
    Send(ViewEventID::ThreeDofResetPos);
    EXPECT_EQ(frame->RootTran()->position(), stood);
    const glm::vec3 to = stood - glm::vec3(30, 0, 0);
    EXPECT_NEAR(Yaw(*frame), glm::degrees(std::atan2(to.x, to.z)), 1e-3f);
}

// A frame hidden, or destroyed without its hide, while it moves or scales
// leaves none of its handlers on the touch pad's notices: the next taps and
// touch-ups reach nothing of it, and a hidden frame gives the ray back.
TEST_F(SubWebGroupPresenterTest, HiddenOrDestroyedMidGestureLeavesNoTouchHandlers) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    for (bool scaling : {false, true}) {
        for (bool hideFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << (scaling ? "scaling" : "moving") << (hideFirst ? ", hidden" : ""));
            auto frame = PlacedFrame(false);
            PointAt(frame->RootTran()->position());
            auto& presenter = PresenterOf(*frame);
            if (scaling)
                presenter.OnWebScale(Nimbo::ScaleType::RightUp);
            else
                frame->MoveBtn()->m_TapEvent();
            ASSERT_GT(touch.OnSimpleTap.ListenerCount(), 0);
            if (hideFirst) {
                frame->Hide({});
                EXPECT_EQ(VadevFramework::RayManager::CurrentRay(), laserCtrl);
            }
            frame->Destroy();
            EXPECT_EQ(touch.OnSimpleTap.ListenerCount(), 0);
            EXPECT_EQ(touch.OnTouchUp.ListenerCount(), 0);
            EXPECT_EQ(touch.OnTouchDown.ListenerCount(), 0);
            EXPECT_EQ(touch.OnTouchDown2Fingers.ListenerCount(), 0);
            frames.clear();
            frame.reset();
            Gesture(1, kSimpleTap);
            Gesture(1, kTouchUp);
            VadevFramework::RayManager::AddRay(laserCtrl);
        }
    }
}

}  // namespace
}  // namespace NimboTest
