/*
 * Runs an endless strip of cells, the children of the view's rect, spaced Step() apart along one
 * axis. Each Update moves at most one cell from one end to the other, advances a running snap or
 * the auto-loop timer, and then reads the current index from the header cell's position. Dragging
 * shifts the cells directly, while OnEndDrag and MoveToIndex only set up a snap for Update to
 * carry out. Looping and dragging both depend on the content being longer than the view.
 */
#include "ui/widgets/CarouselImage.h"

#include <cmath>
#include <cstdlib>

#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/BaseRaycaster.h"

namespace VadevFramework {

void CarouselImage::Awake() {
    viewRectTran = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    // The header is the cell that starts out first. It stays the same cell when LoopCell reorders
    // the siblings, which lets ReadIndex measure how far the strip has moved.
    if (viewRectTran && viewRectTran->childCount() > 0) header = Engine::Ref<Engine::RectTransform>(Cell(0));
}

void CarouselImage::OnEnable() {
    for (int i = 0; i < CellCount(); ++i) {
        Engine::RectTransform* cell = Cell(i);
        if (!cell) continue;
        // Cells are laid out in their current sibling order: with a Step() of 110 they stand at 0,
        // 110, 220 and so on.
        const glm::vec2 place = AlongAxis(static_cast<float>(i) * Step());
        cell->SetLocalPosition(glm::vec3(place, 0));
        cell->SetSizeDelta(mCellSize);
    }
    StopSnap();
}

int CarouselImage::CellCount() const { return viewRectTran ? viewRectTran->childCount() : 0; }

// Callers make sure that viewRectTran is set and the index is in range. A child that is not a
// RectTransform gives null.
Engine::RectTransform* CarouselImage::Cell(int index) const {
    return dynamic_cast<Engine::RectTransform*>(viewRectTran->GetChild(index));
}

glm::vec2 CarouselImage::AlongAxis(float length) const {
    glm::vec2 along{0.0f};
    along[Axis()] = length;
    return along;
}

void CarouselImage::AddChild(Engine::RectTransform* cell) {
    if (!cell || !viewRectTran) return;
    // Read before the new cell is attached, since afterwards the last child would be the new cell
    // itself.
    Engine::RectTransform* last = CellCount() > 0 ? Cell(CellCount() - 1) : nullptr;
    cell->SetParent(viewRectTran.Get(), false);
    cell->SetAsLastSibling();
    if (CellCount() == 1 || !last) {
        cell->SetLocalPosition(glm::vec3(0));
        header = Engine::Ref<Engine::RectTransform>(cell);
        return;
    }
    const glm::vec2 place = glm::vec2(last->localPosition()) + AlongAxis(Step());
    cell->SetLocalPosition(glm::vec3(place, 0));
}

bool CarouselImage::ContentIsLongerThanRect() {
    if (!viewRectTran) return contentCheckCache = false;
    // The spacing after the last cell is taken off: five cells with a Step() of 110 and a spacing
    // of 10 are 540 long. The result is also cached for CanDrag and OnEndDrag.
    const float length = Step() * static_cast<float>(CellCount()) - mSpacing[Axis()];
    const Engine::Rect view = viewRectTran->rect();
    const float extent = Axis() == 0 ? view.xMax() - view.xMin() : view.yMax() - view.yMin();
    contentCheckCache = length > extent;
    return contentCheckCache;
}

bool CarouselImage::EnsureListCanAdjust() { return !m_Dragging && ContentIsLongerThanRect(); }

// Gives -1 when the first cell's near edge has reached or passed the view's near edge, so a cell
// is needed in front, and 1 when the last cell ends short of the far edge. For a view from 0 to
// 300, a first cell starting at 0 gives -1; one starting at -10 with the last ending at 290 gives
// 1.
int CarouselImage::GetBoundaryState() const {
    if (CellCount() == 0) return 0;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto first = Cell(0)->GetWorldCorners();
    const auto last = Cell(CellCount() - 1)->GetWorldCorners();
    const auto view = viewRectTran->GetWorldCorners();
    if (MMoveAxisType == AxisType::Horizontal) {
        if (first[0].x >= view[0].x) return -1;
        if (last[2].x < view[2].x) return 1;
        return 0;
    }
    if (first[0].y >= view[0].y) return -1;
    if (last[2].y < view[2].y) return 1;
    return 0;
}

void CarouselImage::LoopCell(int dir) {
    if (dir == 0 || CellCount() == 0) return;
    Engine::RectTransform* first = Cell(0);
    Engine::RectTransform* last = Cell(CellCount() - 1);
    // With cells at -110, 0, 110 and 220 and a Step() of 110, direction 1 moves the first cell to
    // 330, and direction -1 moves the last to -220.
    if (dir == 1) {
        first->SetAsLastSibling();
        first->SetLocalPosition(glm::vec3(glm::vec2(last->localPosition()) + AlongAxis(Step()), 0));
    } else if (dir == -1) {
        last->SetAsFirstSibling();
        last->SetLocalPosition(glm::vec3(glm::vec2(first->localPosition()) - AlongAxis(Step()), 0));
    }
}

glm::vec2 CarouselImage::CalcCorrectDeltaPos() const {
    glm::vec2 nearest{0.0f};
    float nearestDistance = 0;
    for (int i = 0; i < CellCount(); ++i) {
        const glm::vec2 place(Cell(i)->localPosition());
        const float distance = std::abs(place.x) + std::abs(place.y);
        // Cells are in order along the axis, so once the distance grows the nearest has been
        // passed. Places -130, -20 and 90 give -20, and the snap then moves the strip by 20.
        if (i > 0 && distance > nearestDistance) break;
        if (i == 0 || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CarouselImage::MoveToIndex(int ind) {
    if (m_IsNormalizing || ind == m_index) return;
    // This is the distance to travel, which Update applies with its sign reversed. Only the
    // difference from m_index matters, so an index past the last cell is accepted and ReadIndex
    // later derives the real one.
    m_CurrentPos = CalcCorrectDeltaPos() + AlongAxis(Step() * static_cast<float>(ind - m_index));
    m_currentStep = 0;
    m_IsNormalizing = true;
}

bool CarouselImage::CanDrag(const Engine::PointerEventData& eventData) const {
    return mDrag && contentCheckCache && eventData.button == Engine::InputButton::Left && isActiveAndEnabled();
}

bool CarouselImage::LocalPoint(const Engine::PointerEventData& eventData, glm::vec2& point) const {
    if (!viewRectTran) return false;
    // The point is taken in the view's local space, the space of the cells' positions, so drag
    // differences can be added to them directly.
    const Engine::BaseRaycaster* module = eventData.pointerPressRaycast.module.Get();
    const Engine::Camera* camera = module ? module->eventCamera() : nullptr;
    return Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRectTran.Get(), eventData.position,
                                                                            camera, point);
}

void CarouselImage::OnBeginDrag(Engine::PointerEventData& eventData) {
    glm::vec2 point;
    if (!CanDrag(eventData) || !LocalPoint(eventData, point)) return;
    m_Dragging = true;
    m_PrePos = point;
}

void CarouselImage::OnDrag(Engine::PointerEventData& eventData) {
    glm::vec2 point;
    if (!CanDrag(eventData) || !LocalPoint(eventData, point)) return;
    // A snap still running would pull against the pointer, so it is dropped first.
    StopSnap();
    TweenToCorrect(AlongAxis((point - m_PrePos)[Axis()]));
    m_PrePos = point;
}

void CarouselImage::OnEndDrag(Engine::PointerEventData&) {
    if (!mDrag || !contentCheckCache) return;
    // Update holds a snap back while m_Dragging is set, so it must be cleared for the one prepared
    // here to run.
    m_Dragging = false;
    m_CurrentPos = CalcCorrectDeltaPos();
    m_currentStep = 0;
    m_IsNormalizing = true;
}

void CarouselImage::TweenToCorrect(glm::vec2 delta) {
    for (int i = 0; i < CellCount(); ++i) {
        Engine::RectTransform* cell = Cell(i);
        cell->SetLocalPosition(cell->localPosition() + glm::vec3(delta, 0));
    }
}

void CarouselImage::StopSnap() {
    m_IsNormalizing = false;
    m_CurrentPos = glm::vec2(0.0f);
    m_currentStep = 0;
}

void CarouselImage::Update() {
    if (!ContentIsLongerThanRect()) return;
    LoopCell(GetBoundaryState());
    if (m_IsNormalizing && EnsureListCanAdjust()) {
        // A step count of zero or less ends the snap without moving and avoids the division below.
        // Otherwise a distance of 110 in 10 steps moves the cells by -11 on ten frames, and the
        // next frame ends the snap.
        if (mTweenStepNum <= 0 || m_currentStep >= mTweenStepNum) {
            StopSnap();
            return;
        }
        ++m_currentStep;
        TweenToCorrect(-m_CurrentPos / static_cast<float>(mTweenStepNum));
    }
    // Time adds up only while no drag or snap is going on; either one pauses the timer without
    // resetting it.
    if (mAutoLoop && !m_IsNormalizing && EnsureListCanAdjust()) {
        currTimeDelta += Engine::Time::deltaTime();
        if (currTimeDelta > mLoopSpaceTime) {
            currTimeDelta = 0;
            MoveToIndex(m_index + static_cast<int>(mLoopDirType));
        }
    }
    ReadIndex();
}

void CarouselImage::ReadIndex() {
    // Dividing by slightly less than Step() absorbs small position errors before truncation: with
    // a Step() of 110, a header at -109.5 gives -1, where dividing by 110 would give 0.
    const float divisor = Step() - 1;
    if (!header || divisor == 0) return;
    const int k = static_cast<int>(std::trunc(header->localPosition()[Axis()] / divisor));
    // A header at or before the origin gives the index directly. One beyond it has been looped to
    // the far side: with five cells and k = 2, the index is 3.
    m_index = k <= 0 ? -k : CellCount() - k;
    if (m_index != m_preIndex && mOnIndexChange) mOnIndexChange(m_index);
    m_preIndex = m_index;
}

}  // namespace VadevFramework
