#include "ui/widgets/CarouselImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::RectTransform;

// A horizontal carousel in a view `viewWidth` wide whose cells are 100 wide
// with a gap of 10 (a step of 110); it starts still, without dragging.
class CarouselImageTest : public NimboTest::EngineTest {
protected:
    CarouselImage* Make(int cells, float viewWidth, glm::vec2 cellSize = {100, 50}, int tweenSteps = 4) {
        Engine::GameObject* view = Engine::GameObject::Create<RectTransform>("Carousel");
        static_cast<RectTransform*>(view->transform())->SetSizeDelta({viewWidth, 50});
        carousel = view->AddComponent<CarouselImage>();
        carousel->mCellSize = cellSize;
        carousel->mSpacing = {10, 0};
        carousel->mTweenStepNum = tweenSteps;
        carousel->mOnIndexChange = [this](int index) { changes.push_back(index); };
        for (int i = 0; i < cells; ++i) {
            auto* cell = static_cast<RectTransform*>(Engine::GameObject::Create<RectTransform>("Cell")->transform());
            cell->SetSizeDelta(cellSize);
            carousel->AddChild(cell);
            added.push_back(cell);
        }
        return carousel;
    }
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const RectTransform* cell : added) places.push_back(cell->localPosition().x);
        return places;
    }

    CarouselImage* carousel = nullptr;
    std::vector<RectTransform*> added;  // in the order they were added
    std::vector<int> changes;           // the indexes mOnIndexChange told of
};

TEST_F(CarouselImageTest, AddedCellsFollowEachOtherOneStepApart) {
    Make(3, 150);
    EXPECT_EQ(Places(), (std::vector<float>{0, 110, 220}));
    EXPECT_EQ(carousel->CellCount(), 3);
    carousel->AddChild(nullptr);
    EXPECT_EQ(carousel->CellCount(), 3);
}

TEST_F(CarouselImageTest, ACarouselThatFitsNeitherLoopsSnapsDragsNorStepsByItself) {
    Make(3, 400);  // 3 x 110 - 10 = 320 fits in 400
    carousel->mAutoLoop = true;
    carousel->mDrag = true;
    carousel->mLoopSpaceTime = 0.01f;
    carousel->MoveToIndex(1);
    RunFrames(30);
    EXPECT_EQ(Places(), (std::vector<float>{0, 110, 220}));
    EXPECT_FALSE(carousel->ContentIsLongerThanRect());
    Engine::PointerEventData drag;
    carousel->OnBeginDrag(drag);
    drag.position = {500, 0};
    carousel->OnDrag(drag);
    EXPECT_EQ(Places(), (std::vector<float>{0, 110, 220})) << "no drag once the cells are known to fit";
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CarouselImageTest, ASnapMovesTheCellsInEqualFrameStepsAndTellsTheNewIndex) {
    Make(5, 150);
    carousel->MoveToIndex(1);
    EXPECT_TRUE(carousel->IsNormalizing());
    RunFrames(1);
    EXPECT_FLOAT_EQ(added[0]->localPosition().x, -27.5f) << "a quarter of the step in the first frame";
    RunFrames(4);
    EXPECT_FALSE(carousel->IsNormalizing());
    EXPECT_FLOAT_EQ(added[1]->localPosition().x, 0);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(CarouselImageTest, MoveToIndexDuringASnapIsIgnored) {
    Make(5, 150);
    carousel->MoveToIndex(1);
    RunFrames(2);
    carousel->MoveToIndex(3);  // lost: the snap to 1 runs
    RunFrames(10);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(added[1]->localPosition().x, 0);
    carousel->MoveToIndex(3);
    RunFrames(10);
    EXPECT_EQ(carousel->CurrentIndex(), 3);
}

TEST_F(CarouselImageTest, AutomaticStepsFollowTheLoopDirectionAndTheLineNeverRunsOut) {
    Make(4, 150);
    carousel->mAutoLoop = true;
    carousel->mLoopSpaceTime = 0.05f;
    RunFrames(200);
    EXPECT_GE(changes.size(), 6u) << "it went round more than once";
    for (float place : Places()) EXPECT_LT(std::abs(place), 4 * 110.0f) << "the cells stay around the view";
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i], (changes[i - 1] + 1) % 4);
}

TEST_F(CarouselImageTest, ADragMovesTheCellsAlongTheAxisOnlyAndTheEndSnapsToTheNearest) {
    Make(5, 150);
    carousel->mDrag = true;
    Engine::PointerEventData drag;
    carousel->OnBeginDrag(drag);
    drag.position = {70, 40};
    carousel->OnDrag(drag);
    EXPECT_EQ(Places(), (std::vector<float>{70, 180, 290, 400, 510}));
    EXPECT_EQ(added[0]->localPosition().y, 0) << "the other axis stays";
    drag.button = Engine::InputButton::Right;
    drag.position = {500, 0};
    carousel->OnDrag(drag);
    EXPECT_FLOAT_EQ(added[0]->localPosition().x, 70) << "only the primary button drags";
    carousel->OnEndDrag(drag);
    RunFrames(10);
    EXPECT_FALSE(carousel->IsNormalizing());
    bool onACell = false;
    for (float place : Places()) onACell = onACell || std::abs(place) < 1e-3f;
    EXPECT_TRUE(onACell) << "a cell stands at the origin after the snap";
}

// Four cells 100 wide, one step (110) apart, in a view from -75 to 75: the
// first cell F and the last cell L (330 after F) against the view's edges.
TEST_F(CarouselImageTest, BoundaryStateAndLoopingByWhereTheEndsStand) {
    struct Case {
        float firstPlace;  // where F stands
        int boundary;
        std::vector<float> afterLoop;  // the cells, in the order added, after LoopCell(boundary)
    };
    const Case cases[] = {
        {0, -1, {0, 110, 220, -110}},      // F's left edge (-50) inside: L moves before F
        {-25, -1, {-25, 85, 195, -135}},   // F's left edge on the view's edge counts as inside
        {-60, 0, {-60, 50, 160, 270}},     // both ends reach out of the view: nothing moves
        {-305, 0, {-305, -195, -85, 25}},  // L's right edge on the view's right edge: still out
        {-310, 1, {130, -200, -90, 20}},   // L's right edge (70) inside: F moves after L
    };
    for (const Case& c : cases) {
        added.clear();
        Make(4, 150);
        carousel->TweenToCorrect({c.firstPlace, 0});
        EXPECT_EQ(carousel->GetBoundaryState(), c.boundary) << c.firstPlace;
        carousel->LoopCell(c.boundary);
        EXPECT_EQ(Places(), c.afterLoop) << c.firstPlace;
    }
}

TEST_F(CarouselImageTest, TheNearestCellIsTheSnapTarget) {
    Make(4, 150);
    carousel->TweenToCorrect({-150, 0});  // cells at -150, -40, 70, 180
    EXPECT_EQ(carousel->CalcCorrectDeltaPos(), glm::vec2(-40, 0));
    Engine::PointerEventData drag;
    carousel->mDrag = true;
    carousel->OnEndDrag(drag);
    RunFrames(10);
    EXPECT_FLOAT_EQ(added[1]->localPosition().x, 0);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
}

// A step count of 0 or less would divide the offset by nothing or run
// without end; a step of width 1 would read the index through a division
// by zero. Each does nothing instead.
TEST_F(CarouselImageTest, DivisionsByZeroDoNothing) {
    for (int steps : {0, -1}) {
        added.clear();
        Make(5, 150, {100, 50}, steps);
        carousel->MoveToIndex(2);
        RunFrames(10);
        EXPECT_FLOAT_EQ(added[0]->localPosition().x, 0) << steps << ": the snap moved nothing";
        EXPECT_FALSE(carousel->IsNormalizing()) << steps;
    }
    added.clear();
    changes.clear();
    Make(5, 2, {1, 50});  // cells of 1 without a gap: a step of 1 in a view 2 wide
    carousel->mSpacing = {0, 0};
    carousel->TweenToCorrect({0.5f, 0});
    RunFrames(3);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace VadevFramework
