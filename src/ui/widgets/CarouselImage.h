#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/base/EnumReflection.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// The carousel's moving axis and the index step of its automatic scrolling.
NIMBO_ENUM(CarouselAxisType, int, Horizontal = 0, Vertical = 1)
NIMBO_ENUM(CarouselLoopDirType, int, RightOrUp = -1, LeftOrDown = 1)

// A line of equal cells that scrolls without end: the cells are the
// children of its own rectangle (viewRectTran), placed one step (cell size
// plus spacing) apart along the moving axis. Dragging moves them, a snap
// brings the nearest cell (or the one MoveToIndex names) to the origin in
// mTweenStepNum equal frame steps, and with mAutoLoop it steps by itself
// every mLoopSpaceTime seconds. When the first or the last cell leaves the
// view's edge it is moved to the other end, so the line never runs out.
// A line that fits in the view neither loops, snaps, drags nor steps. The
// current index is read from the header's (the first cell added) position
// each frame; mOnIndexChange tells of a change. A step count of 0 or less
// ends a snap at once, and a step of width 1 reads no index. Moves
// allocate nothing. Main thread only.
class CarouselImage : public Engine::MonoBehaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    using AxisType = CarouselAxisType;
    using LoopDirType = CarouselLoopDirType;

    CarouselImage() = default;

    void AddChild(Engine::RectTransform* cell);
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void MoveToLast() { MoveToIndex(m_index - 1); }
    void MoveToNext() { MoveToIndex(m_index + 1); }
    void MoveToIndex(int ind);
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    bool EnsureListCanAdjust();
    bool ContentIsLongerThanRect();
    // -1: the first cell's leading edge is inside the view; 1: the last
    // cell's trailing edge is; 0: neither.
    int GetBoundaryState() const;
    void LoopCell(int dir);
    glm::vec2 CalcCorrectDeltaPos() const;
    void TweenToCorrect(glm::vec2 delta);

    int CurrentIndex() const { return m_index; }
    int CellCount() const;
    bool IsNormalizing() const { return m_IsNormalizing; }

    glm::vec2 mCellSize{100.0f, 100.0f};
    glm::vec2 mSpacing{0.0f, 0.0f};
    AxisType MMoveAxisType = AxisType::Horizontal;
    LoopDirType mLoopDirType = LoopDirType::LeftOrDown;
    int mTweenStepNum = 150;
    bool mAutoLoop = false;
    bool mDrag = false;
    float mLoopSpaceTime = 1;
    std::function<void(int)> mOnIndexChange;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int Axis() const { return MMoveAxisType == AxisType::Horizontal ? 0 : 1; }
    // Step along the moving axis only.
    glm::vec2 AlongAxis(float length) const;
    float Step() const { return mCellSize[Axis()] + mSpacing[Axis()]; }
    bool CanDrag(const Engine::PointerEventData& eventData) const;
    bool LocalPoint(const Engine::PointerEventData& eventData, glm::vec2& point) const;
    void StopSnap();
    void ReadIndex();
    Engine::RectTransform* Cell(int index) const;

    bool m_Dragging = false;
    bool m_IsNormalizing = false;
    glm::vec2 m_CurrentPos{0.0f};
    int m_currentStep = 0;
    Engine::Ref<Engine::RectTransform> viewRectTran;
    glm::vec2 m_PrePos{0.0f};
    int m_index = 0;
    int m_preIndex = 0;
    Engine::Ref<Engine::RectTransform> header;
    bool contentCheckCache = true;
    float currTimeDelta = 0;
};

}  // namespace VadevFramework
