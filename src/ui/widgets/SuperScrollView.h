#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/ScrollRect.h"
#include "ui/widgets/ISuperNodeFactory.h"
#include "ui/widgets/ISuperScrollNode.h"

namespace VadevFramework {

// The framework's paged scroll view: a scroll rectangle that shows a row
// or a column of pages, one per node, snaps to whole pages and keeps only
// an odd window of RealCount live nodes (at most the display count),
// refilling them as the current page moves. The screen supplies the node
// factory, the parser that fills a node from a page's data, and the pages.
//
// A swipe (interactive views only) that lasts at most 0.5 s, or covers at
// least 40 % of the viewport's main side, turns the page in 0.3 s; a shorter,
// slower one springs back; one against the first or last page that covers
// at least 5 % reports OnLimitationEvent. Pages turn from code too
// (ScrollNext, ScrollLast, ScrollTo over a time, JumpTo at once).
//
// Idle → dragging → scrolling (a timed task; dragging along the axis is
// off) → idle. The task advances once a frame, in LateUpdate, by the scaled
// frame time; a new ScrollTo replaces a running task without its
// completion; a task of no time completes at its first frame step.
// Main thread only.
class SuperScrollView : public Engine::ScrollRect {
public:
    enum class ScrollStatus : int { Horizontal = 0, Vertical = 1 };
    enum class Dir : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    using Datas = std::vector<std::shared_ptr<ISuperScrollNodeData>>;

    class INodeParser {
    public:
        virtual ~INodeParser() = default;
        // Either may be null: a node outside the window, a page outside the array.
        virtual void Parse(ISuperScrollNode* node, ISuperScrollNodeData* data) = 0;
    };

    // The paging axis as the view reads and moves it.
    class IScrollHandler {
    public:
        virtual ~IScrollHandler() = default;
        virtual float NormalizedPosition() const = 0;
        virtual void SetNormalizedPosition(float value) = 0;
        virtual bool Operation() const = 0;
        virtual void SetOperation(bool value) = 0;
        virtual float MainSideLength() const = 0;
        virtual void Init(SuperScrollView* scrollView) = 0;
        virtual float GetPointerPosition(const Engine::PointerEventData& eventData) const = 0;
        virtual Dir GetPosDir(float deltaPos) const = 0;
        // The page a swipe of deltaPos leads to from curPageIndex; false when there is none.
        virtual bool GetTargetPage(float deltaPos, int curPageIndex, int totalPageCount, int& targetIndex) const = 0;
    };
    class HorizontalScroller;
    class VerticalScroller;

    struct ScrollTask {
        float timer = 0;
        bool move = false;
        float target = 0;
        float totalTime = 0;
        float startPos = 0;
        std::function<void()> onCompleted;
        std::function<void(float)> onScrolling;
        void Reset() { *this = ScrollTask(); }
    };

    SuperScrollView();
    ~SuperScrollView() override;

    int PageCount() const { return static_cast<int>(m_Datas.size()); }
    int RealCount() const;
    int CurPageIndex() const { return m_CurPageIndex; }
    bool Interactive() const { return m_Interactive; }
    void SetInteractive(bool value) { m_Interactive = value; }
    ScrollStatus scrollStatus() const { return m_ScrollStatus; }
    // Makes the axis adapter and the swipe thresholds for the axis, as at creation.
    void SetScrollStatus(ScrollStatus status);
    float SlowSwipeThreshold() const { return m_SlowSwipeThreshold; }
    float LimitThreshold() const { return m_LimitThreshold; }

    // An even displayCount is refused (an error line and std::logic_error),
    // a null factory too (std::invalid_argument); nothing is then stored.
    void RefreshNodes(Datas datas, std::shared_ptr<ISuperNodeFactory> nodeFactory, std::shared_ptr<INodeParser> parser,
                      int displayCount);
    void RefreshNodes(Datas datas, std::shared_ptr<ISuperNodeFactory> nodeFactory, std::shared_ptr<INodeParser> parser);
    void RefreshNodes(Datas datas);
    void RefreshNode(int index, std::shared_ptr<ISuperScrollNodeData> data);
    void RefreshAll();
    void ClearAll();

    void ScrollNext(float time, std::function<void()> onCompleted, std::function<void(float)> onScrolling);
    void ScrollLast(float time, std::function<void()> onCompleted, std::function<void(float)> onScrolling);
    void ScrollTo(int index, float time, std::function<void()> onCompleted, std::function<void(float)> onScrolling);
    void JumpTo(int index);

    int ConvertDataIndexToViewIndex(int dataIndex) const;
    int ConvertViewIndexToDataIndex(int viewIndex) const;
    float GetNormalizedPosition(int dataIndex) const;

    // The live nodes, in view order.
    const std::vector<std::shared_ptr<ISuperScrollNode>>& Nodes() const { return m_Nodes; }
    const ScrollTask& CurrentScrollTask() const { return m_ScrollTask; }

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::CallbackEvent<Dir> OnSwipeCompletedEvent;
    Engine::CallbackEvent<> OnSwipeStartEvent;
    Engine::CallbackEvent<Dir> OnLimitationEvent;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void BringNodesTo(int count);
    void RefreshPosition();
    void ParseNode(ISuperScrollNode* node, int dataIndex);
    void StepScrollTask();
    void ShiftForward();
    void ShiftBackward();

    Datas m_Datas;
    bool m_Interactive = false;
    ScrollStatus m_ScrollStatus = ScrollStatus::Horizontal;
    int m_CurPageIndex = 0;
    std::vector<std::shared_ptr<ISuperScrollNode>> m_Nodes;
    std::shared_ptr<ISuperNodeFactory> m_Factory;
    std::shared_ptr<INodeParser> m_NodeParser;
    std::unique_ptr<IScrollHandler> m_ScrollHandler;
    float m_AutoSwipeDuration = 0.3f;
    float m_SwipeDirectTimeThreshold = 0.5f;
    float m_StartSwipeTime = 0;
    float m_SlowSwipeThreshold = 0;
    float m_SlowSwipeThresholdRatio = 0.4f;
    float m_StartSwipePos = 0;
    float m_LimitThreshold = 0;
    float m_LimitThresholdRatio = 0.05f;
    ScrollTask m_ScrollTask;
    int m_DisplayCount = 3;
    int m_PrevRealCountForPosition = 0;
};

}  // namespace VadevFramework
