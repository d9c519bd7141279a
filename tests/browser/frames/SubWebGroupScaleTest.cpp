#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/frames/FrameTest.h"
#include "engine/canvas/Text.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "ui/input/RayManager.h"

namespace NimboTest {
namespace {

using Nimbo::ScaleType;
using VadevFramework::ViewEventID;
using Strings = std::vector<std::string>;

constexpr int kDrag = 1;  // Platform::GestureKind::TouchDown
constexpr int kLift = 2;
constexpr int kTap = 3;

class SubWebGroupScaleTest : public FrameTest {
protected:
    // A fixed frame (71 ahead) with the ray on its centre.
    std::shared_ptr<Nimbo::SubWebGroupView> AimedFrame() {
        auto frame = AddFrame();
        PointAt(frame->RootTran()->position());
        return frame;
    }
    static float ScaleX(const Nimbo::SubWebGroupView& frame) { return frame.RootTran()->localScale().x; }
    static std::string Label(const Nimbo::SubWebGroupView& frame, const char* path) {
        return frame.RootTran()->Find(path)->GetComponent<Engine::Text>()->text();
    }
    // Where the plane of the frame lies at `offset` (world x, y) from its centre.
    static glm::vec3 OnPlane(const Nimbo::SubWebGroupView& frame, float dx, float dy) {
        return frame.RootTran()->position() + glm::vec3(dx, dy, 0);
    }
};

// Growing steps 0.01 per frame and snaps to 4 on the step after passing it;
// shrinking likewise to 0.5; only x is compared with the bound.
TEST_F(SubWebGroupScaleTest, StepsSnapToTheBoundsOnTheStepAfterPassingThem) {
    struct Case {
        float start;
        float dx;
        float dy;
        float next;
        float after;
    };
    const Case cases[] = {{3.995f, 1, 1, 4.005f, 4}, {0.505f, -1, -1, 0.495f, 0.5f}, {2, 1, 1, 2.01f, 2.02f}};
    auto frame = AimedFrame();
    PresenterOf(*frame).OnWebScale(ScaleType::RightUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        frame->RootTran()->SetLocalScale(glm::vec3(c.start));
        Gesture(1, kDrag, c.dx, c.dy);
        EXPECT_NEAR(ScaleX(*frame), c.next, 1e-5f);
        Gesture(1, kDrag, c.dx, c.dy);
        EXPECT_NEAR(ScaleX(*frame), c.after, 1e-5f);
        EXPECT_EQ(frame->RootTran()->localScale().x, frame->RootTran()->localScale().z);
    }
    frame->RootTran()->SetLocalScale({4.2f, 1, 1});
    Gesture(1, kDrag, 1, 1);
    EXPECT_EQ(frame->RootTran()->localScale(), glm::vec3(4));
}

// Only a drag along the grabbed corner's diagonal counts: away from the
// centre grows, towards it shrinks; drags along an axis or the other
// diagonal change nothing; the drag's size does not matter.
TEST_F(SubWebGroupScaleTest, OnlyDragsAlongTheGrabbedDiagonalCount) {
    struct Case {
        ScaleType corner;
        float dx;
        float dy;
        int change;  // +1 grows, -1 shrinks
    };
    const Case cases[] = {
        {ScaleType::RightUp, 1, 1, 1},       {ScaleType::RightUp, -5, -5, -1},   {ScaleType::RightUp, -1, 1, 0},
        {ScaleType::RightUp, 1, -1, 0},      {ScaleType::LeftBottom, -1, -2, 1}, {ScaleType::LeftBottom, 3, 1, -1},
        {ScaleType::LeftBottom, -1, 1, 0},   {ScaleType::LeftUp, -1, 1, 1},      {ScaleType::LeftUp, 1, -1, -1},
        {ScaleType::LeftUp, 1, 1, 0},        {ScaleType::LeftUp, -1, -1, 0},     {ScaleType::RightBottom, 1, -1, 1},
        {ScaleType::RightBottom, -1, 1, -1}, {ScaleType::RightBottom, 1, 1, 0},  {ScaleType::RightBottom, -2, -2, 0},
    };
    auto frame = AimedFrame();
    auto& presenter = PresenterOf(*frame);
    const ScaleType corners[] = {ScaleType::RightUp, ScaleType::LeftUp, ScaleType::RightBottom, ScaleType::LeftBottom};
    for (ScaleType corner : corners) {
        presenter.OnWebScale(corner);
        for (glm::vec2 axis : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
            SCOPED_TRACE(testing::Message() << Engine::EnumToString(corner) << " along " << axis.x << "," << axis.y);
            frame->RootTran()->SetLocalScale(glm::vec3(2));
            Gesture(1, kDrag, axis.x, axis.y);
            EXPECT_EQ(ScaleX(*frame), 2);
        }
        presenter.CancleScale();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.corner) << " " << c.dx << "," << c.dy);
        presenter.OnWebScale(c.corner);
        frame->RootTran()->SetLocalScale(glm::vec3(2));
        Gesture(1, kDrag, c.dx, c.dy);
        EXPECT_NEAR(ScaleX(*frame), 2 + 0.01f * c.change, 1e-5f);
        presenter.CancleScale();
    }
}

// With the space ray the frame changes while the ray rests more than 3 from
// where the gesture began, by 0.01 a frame, and stops when it comes back
// within 3 or leaves the bounds taken at the start; lifting the finger ends it.
TEST_F(SubWebGroupScaleTest, SpaceRayScalesWhileTheRayRestsBeyondThreeInsideTheRegion) {
    SetModes(true, true);
    auto frame = AddFrame();
    RunFrames(1);
    Gesture(1, kLift);
    PointAt(frame->RootTran()->position());
    auto& presenter = PresenterOf(*frame);
    presenter.OnWebScale(ScaleType::RightUp);
    EXPECT_FALSE(presenter.IsScalc());
    presenter.OnWebScaleTouchStart(ScaleType::RightUp);
    ASSERT_TRUE(presenter.IsScalc());
    struct Step {
        float dx;
        float dy;
        float scale;
    };
    const Step steps[] = {{2, 2, 1},     {3, 3, 1.01f},   {3, 3, 1.02f},  {3.5f, 3.5f, 1.03f},
                          {1, 1, 1.03f}, {-3, -3, 1.02f}, {15, 3, 1.02f}, {3, 10, 1.02f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.dx << "," << step.dy);
        PointAt(OnPlane(*frame, step.dx, step.dy));
        LateUpdate();
        EXPECT_NEAR(ScaleX(*frame), step.scale, 1e-4f);
    }
    Gesture(1, kTap);
    EXPECT_TRUE(presenter.IsScalc());
    Gesture(1, kLift);
    EXPECT_FALSE(presenter.IsScalc());
}

// A tap starts with the ray on the touch pad and a touch start with the
// space ray; only the tap sets the zoom labels, by the corner's side.
TEST_F(SubWebGroupScaleTest, StartsPerRayModeAndOnlyTheTapSetsTheZoomLabels) {
    const std::string zoomIn = VadevFramework::TDLanguageTable::Get("ZoomIn");
    const std::string zoomOut = VadevFramework::TDLanguageTable::Get("ZoomOut");
    auto frame = AimedFrame();
    auto& presenter = PresenterOf(*frame);
    presenter.OnWebScaleTouchStart(ScaleType::RightUp);
    EXPECT_FALSE(presenter.IsScalc());
    struct Case {
        ScaleType corner;
        std::string small;
        std::string big;
    };
    const Case cases[] = {{ScaleType::RightUp, zoomIn, zoomOut},
                          {ScaleType::LeftBottom, zoomOut, zoomIn},
                          {ScaleType::LeftUp, zoomIn, zoomOut},
                          {ScaleType::RightBottom, zoomOut, zoomIn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.corner));
        frame->Corner(c.corner)->m_TapEvent();
        EXPECT_TRUE(presenter.IsScalc());
        EXPECT_EQ(presenter.CurScaleType(), c.corner);
        EXPECT_EQ(Label(*frame, Nimbo::SubWebGroupView::kSmallLabel), c.small);
        EXPECT_EQ(Label(*frame, Nimbo::SubWebGroupView::kBigLabel), c.big);
        Gesture(1, kTap);
        EXPECT_FALSE(presenter.IsScalc());
    }
    SetModes(true, true);
    presenter.OnWebScale(ScaleType::RightUp);
    EXPECT_FALSE(presenter.IsScalc());
    presenter.OnWebScaleTouchStart(ScaleType::RightUp);
    EXPECT_TRUE(presenter.IsScalc());
    EXPECT_EQ(Label(*frame, Nimbo::SubWebGroupView::kSmallLabel), zoomOut);  // as the last tap left it
}

// A gesture takes the ray out of raycasting, dims the frame, shows the tip
// and keeps the grabbed corner highlighted whatever the hover does; its end
// puts everything back, hides every highlight and keeps the corner.
TEST_F(SubWebGroupScaleTest, EndingPutsTheFrameAndTheRayBack) {
    auto frame = AimedFrame();
    auto& presenter = PresenterOf(*frame);
    Record({static_cast<int>(ViewEventID::OpenEdgeDetection),
            static_cast<int>(VadevFramework::PointerRayEventID::OnRayFixedShow)});
    presenter.OnHover(true, ScaleType::RightUp);
    presenter.OnWebScale(ScaleType::LeftBottom);
    presenter.OnHover(false, ScaleType::None);
    EXPECT_EQ(Take(events), (Strings{"OnRayFixedShow(True)", "OpenEdgeDetection(False)"}));
    EXPECT_EQ(VadevFramework::RayManager::CurrentRay(), nullptr);
    EXPECT_EQ(frame->CornerImage(ScaleType::RightUp)->sprite()->name(), Nimbo::SubWebGroupView::kSpriteHor);
    EXPECT_NEAR(frame->CornerHover(ScaleType::LeftBottom)->alpha(), 1, 1e-4f);
    RunFrames(8);
    EXPECT_NEAR(frame->CenterCanvasGroup()->alpha(), 0.3f, 1e-4f);
    EXPECT_NEAR(frame->ScaleTip()->alpha(), 1, 1e-4f);
    EXPECT_FALSE(frame->CanvasShowHide()->IsActive());

    Gesture(1, kTap);
    EXPECT_FALSE(presenter.IsScalc());
    EXPECT_EQ(presenter.CurScaleType(), ScaleType::LeftBottom);
    EXPECT_EQ(Take(events), (Strings{"OnRayFixedShow(False)", "OpenEdgeDetection(True)"}));
    EXPECT_EQ(VadevFramework::RayManager::CurrentRay(), laserCtrl);
    for (ScaleType corner : {ScaleType::RightUp, ScaleType::LeftUp, ScaleType::RightBottom, ScaleType::LeftBottom})
        EXPECT_NEAR(frame->CornerHover(corner)->alpha(), 0, 1e-4f);
    EXPECT_EQ(frame->CornerImage(ScaleType::RightUp)->sprite()->name(), Nimbo::SubWebGroupView::kSpriteDef);
    RunFrames(8);
    EXPECT_NEAR(frame->CenterCanvasGroup()->alpha(), 1, 1e-4f);
    EXPECT_NEAR(frame->ScaleTip()->alpha(), 0, 1e-4f);
    EXPECT_TRUE(frame->CanvasShowHide()->IsActive());
}

}  // namespace
}  // namespace NimboTest
