/*
 * Translates between the paged view's axis-neutral logic and one axis of the scroll rectangle. The
 * view creates an adapter, calls Init, and from then on reads and moves its position through it;
 * each call goes straight to the stored view, so Init must come first. The adapters keep no scroll
 * state of their own, and both leave the page bounds check to StepPage.
 */
#include "ui/widgets/SuperScrollers.h"

namespace VadevFramework {
namespace {

// The page one step towards the end (+1) or the start (−1), when there is one.
bool StepPage(int step, int curPageIndex, int totalPageCount, int& targetIndex) {
    // Written even when the result is false: step -1 on page 0 leaves -1 here, so callers must
    // check the return value before using it.
    targetIndex = curPageIndex + step;
    return step > 0 ? curPageIndex < totalPageCount - 1 : curPageIndex > 0;
}

}  // namespace

using Dir = SuperScrollView::Dir;

float SuperScrollView::HorizontalScroller::NormalizedPosition() const {
    return _scrollView->horizontalNormalizedPosition();
}
void SuperScrollView::HorizontalScroller::SetNormalizedPosition(float value) {
    _scrollView->SetHorizontalNormalizedPosition(value);
}
bool SuperScrollView::HorizontalScroller::Operation() const { return _scrollView->horizontal(); }
void SuperScrollView::HorizontalScroller::SetOperation(bool value) { _scrollView->SetHorizontal(value); }
float SuperScrollView::HorizontalScroller::MainSideLength() const { return _scrollView->viewRect()->rect().width; }
void SuperScrollView::HorizontalScroller::Init(SuperScrollView* scrollView) {
    // Not owned: the view holds this adapter in a unique_ptr and passes itself in.
    _scrollView = scrollView;
    // Both switches are set, so changing the axis also turns the former one off.
    _scrollView->SetHorizontal(true);
    _scrollView->SetVertical(false);
}
float SuperScrollView::HorizontalScroller::GetPointerPosition(const Engine::PointerEventData& eventData) const {
    return eventData.position.x;
}
Dir SuperScrollView::HorizontalScroller::GetPosDir(float deltaPos) const {
    // Names the side opposite to the pointer's movement: moving right gives Left, the direction of
    // the previous page.
    return deltaPos > 0 ? Dir::Left : Dir::Right;
}
bool SuperScrollView::HorizontalScroller::GetTargetPage(float deltaPos, int curPageIndex, int totalPageCount,
                                                        int& targetIndex) const {
    if (deltaPos == 0) {
        targetIndex = curPageIndex;
        return false;
    }
    // A delta of -120 on page 2 of 5 leads to page 3; on page 4, the last, it returns false.
    return StepPage(deltaPos < 0 ? 1 : -1, curPageIndex, totalPageCount, targetIndex);
}

float SuperScrollView::VerticalScroller::NormalizedPosition() const {
    return _scrollView->verticalNormalizedPosition();
}
void SuperScrollView::VerticalScroller::SetNormalizedPosition(float value) {
    _scrollView->SetVerticalNormalizedPosition(value);
}
bool SuperScrollView::VerticalScroller::Operation() const { return _scrollView->vertical(); }
void SuperScrollView::VerticalScroller::SetOperation(bool value) { _scrollView->SetVertical(value); }
float SuperScrollView::VerticalScroller::MainSideLength() const { return _scrollView->viewRect()->rect().height; }
void SuperScrollView::VerticalScroller::Init(SuperScrollView* scrollView) {
    _scrollView = scrollView;
    _scrollView->SetHorizontal(false);
    _scrollView->SetVertical(true);
}
float SuperScrollView::VerticalScroller::GetPointerPosition(const Engine::PointerEventData& eventData) const {
    return eventData.position.y;
}
// Again opposite to the movement, but here a positive delta, giving Bottom, goes with the next
// page.
Dir SuperScrollView::VerticalScroller::GetPosDir(float deltaPos) const { return deltaPos > 0 ? Dir::Bottom : Dir::Top; }
bool SuperScrollView::VerticalScroller::GetTargetPage(float deltaPos, int curPageIndex, int totalPageCount,
                                                      int& targetIndex) const {
    if (deltaPos == 0) {
        targetIndex = curPageIndex;
        return false;
    }
    // The sign is reversed from the horizontal case: +120 on page 2 of 5 leads to page 3.
    return StepPage(deltaPos < 0 ? -1 : 1, curPageIndex, totalPageCount, targetIndex);
}

}  // namespace VadevFramework
