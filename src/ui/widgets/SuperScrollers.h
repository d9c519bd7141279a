#pragma once

#include "ui/widgets/SuperScrollView.h"

namespace VadevFramework {

// The paged scroll view's two axis adapters: the horizontal one reads and
// moves the scroll rectangle's horizontal position, dragging switch and
// viewport width; the vertical one the vertical ones and the height. They
// differ also in which way a swipe turns the page: towards the next page
// when the pointer moves left (horizontal) or up (vertical).
class SuperScrollView::HorizontalScroller final : public SuperScrollView::IScrollHandler {
public:
    float NormalizedPosition() const override;
    void SetNormalizedPosition(float value) override;
    bool Operation() const override;
    void SetOperation(bool value) override;
    float MainSideLength() const override;
    void Init(SuperScrollView* scrollView) override;
    float GetPointerPosition(const Engine::PointerEventData& eventData) const override;
    Dir GetPosDir(float deltaPos) const override;
    bool GetTargetPage(float deltaPos, int curPageIndex, int totalPageCount, int& targetIndex) const override;

private:
    SuperScrollView* _scrollView = nullptr;
};

class SuperScrollView::VerticalScroller final : public SuperScrollView::IScrollHandler {
public:
    float NormalizedPosition() const override;
    void SetNormalizedPosition(float value) override;
    bool Operation() const override;
    void SetOperation(bool value) override;
    float MainSideLength() const override;
    void Init(SuperScrollView* scrollView) override;
    float GetPointerPosition(const Engine::PointerEventData& eventData) const override;
    Dir GetPosDir(float deltaPos) const override;
    bool GetTargetPage(float deltaPos, int curPageIndex, int totalPageCount, int& targetIndex) const override;

private:
    SuperScrollView* _scrollView = nullptr;
};

}  // namespace VadevFramework
