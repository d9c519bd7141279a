/*
 * Maps a long list of pages onto a few live nodes and animates between them. Refreshing fits the
 * node count to RealCount, parses pages into nodes and places the view on the current page. A
 * swipe or a call from code ends in ScrollTo, which records a task; LateUpdate steps it, and its
 * completion sets the new current page. ShiftForward or ShiftBackward then moves one node to the
 * other end and puts the view back on that page. These steps share m_CurPageIndex and the order of
 * m_Nodes, which must match the view indices of the two Convert methods.
 */
#include "ui/widgets/SuperScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "ui/widgets/SuperScrollers.h"

namespace VadevFramework {
namespace {

// Must stay odd, because the RefreshNodes overload without a count passes it to the one that
// throws on even counts.
constexpr int kDefaultDisplayCount = 3;

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand: near 0.5 a gap below about 5e-7 counts as
    // equal, while against 0 only one below about 9.4e-38 does.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1754944e-38f * 8);
}

}  // namespace

SuperScrollView::SuperScrollView() { m_Nodes.reserve(kDefaultDisplayCount); }

SuperScrollView::~SuperScrollView() = default;

// Creates the scroll handler. Refreshing, scrolling and ending a drag dereference it, so this or a
// direct SetScrollStatus call must come before them.
void SuperScrollView::Awake() { SetScrollStatus(m_ScrollStatus); }

void SuperScrollView::SetScrollStatus(ScrollStatus status) {
    m_ScrollStatus = status;
    if (status == ScrollStatus::Horizontal)
        m_ScrollHandler = std::make_unique<HorizontalScroller>();
    else
        m_ScrollHandler = std::make_unique<VerticalScroller>();
    // Init comes before the lengths are read, since it stores the view that MainSideLength asks.
    m_ScrollHandler->Init(this);
    // Both thresholds are fixed lengths taken now: a main side of 1000 gives 400 and 50, and they
    // keep those values until the next SetScrollStatus.
    m_SlowSwipeThreshold = m_ScrollHandler->MainSideLength() * m_SlowSwipeThresholdRatio;
    m_LimitThreshold = m_ScrollHandler->MainSideLength() * m_LimitThresholdRatio;
}

int SuperScrollView::RealCount() const {
    if (m_Datas.empty()) return 0;
    // Too few pages shrink the window, so 5 wanted with 2 pages gives 2. The outer max turns a
    // negative odd display count into zero nodes.
    return std::max(0, std::min(m_DisplayCount, PageCount()));
}

void SuperScrollView::RefreshNodes(Datas datas, std::shared_ptr<ISuperNodeFactory> nodeFactory,
                                   std::shared_ptr<INodeParser> parser, int displayCount) {
    if (displayCount % 2 == 0) {
        Engine::Debug::LogError(
            " ## Uni Error ## Cls:SuperScrollView Func:RefreshNodes Info:Only odd displayCount support");
        throw std::logic_error("Only odd displayCount support");
    }
    if (!nodeFactory) throw std::invalid_argument("nodeFactory");
    m_Datas = std::move(datas);
    m_Factory = std::move(nodeFactory);
    m_NodeParser = std::move(parser);
    m_DisplayCount = displayCount;
    // Fewer pages than before keep the current page among them.
    m_CurPageIndex = std::clamp(m_CurPageIndex, 0, std::max(0, PageCount() - 1));
    // Nodes are created or recycled before RefreshAll, which fills only those that exist.
    BringNodesTo(RealCount());
    RefreshAll();
}

void SuperScrollView::RefreshNodes(Datas datas, std::shared_ptr<ISuperNodeFactory> nodeFactory,
                                   std::shared_ptr<INodeParser> parser) {
    RefreshNodes(std::move(datas), std::move(nodeFactory), std::move(parser), kDefaultDisplayCount);
}

void SuperScrollView::RefreshNodes(Datas datas) {
    // Before a first full RefreshNodes the stored factory is null, so this call throws
    // std::invalid_argument.
    RefreshNodes(std::move(datas), m_Factory, m_NodeParser, m_DisplayCount);
}

void SuperScrollView::BringNodesTo(int count) {
    while (static_cast<int>(m_Nodes.size()) < count) m_Nodes.push_back(m_Factory->Create());
    while (static_cast<int>(m_Nodes.size()) > count) {
        m_Factory->Recycle(m_Nodes.back());
        m_Nodes.pop_back();
    }
}

void SuperScrollView::ParseNode(ISuperScrollNode* node, int dataIndex) {
    if (!m_NodeParser) return;
    ISuperScrollNodeData* data = dataIndex >= 0 && dataIndex < PageCount() ? m_Datas[dataIndex].get() : nullptr;
    m_NodeParser->Parse(node, data);
}

void SuperScrollView::RefreshNode(int index, std::shared_ptr<ISuperScrollNodeData> data) {
    // The data is kept even when the page has no node now, so a later shift or refresh parses the
    // new data.
    if (index >= 0 && index < PageCount()) m_Datas[index] = data;
    if (!m_NodeParser) return;
    // The result can lie past the nodes: with 10 pages, 3 nodes and current page 5, page 8 gives 8
    // + 1 - 5 = 4, and the parser then gets a null node.
    const int view = ConvertDataIndexToViewIndex(index);
    ISuperScrollNode* node = view >= 0 && view < static_cast<int>(m_Nodes.size()) ? m_Nodes[view].get() : nullptr;
    m_NodeParser->Parse(node, data.get());
}

void SuperScrollView::RefreshAll() {
    // After ClearAll the node list is empty while RealCount still counts pages, hence the smaller
    // of the two.
    const int n = std::min(RealCount(), static_cast<int>(m_Nodes.size()));
    for (int view = 0; view < n; ++view) ParseNode(m_Nodes[view].get(), ConvertViewIndexToDataIndex(view));
    RefreshPosition();
}

// Pages, factory and current page stay, so the next RefreshNodes creates the nodes anew.
void SuperScrollView::ClearAll() {
    for (auto& node : m_Nodes)
        if (m_Factory) m_Factory->Recycle(node);
    m_Nodes.clear();
}

int SuperScrollView::ConvertDataIndexToViewIndex(int dataIndex) const {
    const int n = RealCount();
    if (n == 0) return -1;
    if (n == 1) return dataIndex == m_CurPageIndex ? 0 : -1;  // the one node shows the current page
    if (n == 2) return dataIndex >= 0 && dataIndex < n ? dataIndex : -1;
    // The window sticks to either end and otherwise centres on the current page. With 10 pages and
    // 3 nodes (h = 1), current page 0 shows pages 0 to 2, page 5 shows 4 to 6, and page 9 shows 7
    // to 9, where page 9 is view 9 + 3 - 10 = 2.
    const int h = n / 2, count = PageCount(), c = m_CurPageIndex;
    if (c < h) return dataIndex;
    if (c < count - h) return dataIndex + h - c;
    return dataIndex + n - count;
}

// Inverse of ConvertDataIndexToViewIndex, with the same three window cases; change both together.
// With 10 pages, 3 nodes and current page 5, view 0 is page 0 + 5 - 1 = 4.
int SuperScrollView::ConvertViewIndexToDataIndex(int viewIndex) const {
    const int n = RealCount();
    if (n == 0) return -1;
    if (n == 1) return viewIndex == 0 ? m_CurPageIndex : -1;
    if (n == 2) return viewIndex >= 0 && viewIndex < n ? viewIndex : -1;
    const int h = n / 2, count = PageCount(), c = m_CurPageIndex;
    if (c < h) return viewIndex;
    if (c < count - h) return viewIndex + c - h;
    return viewIndex + count - n;
}

float SuperScrollView::GetNormalizedPosition(int dataIndex) const {
    const int n = RealCount();
    // Also keeps n - 1 from being a zero divisor; three nodes lie at 0, 0.5 and 1.
    if (n <= 1) return 0;
    return static_cast<float>(ConvertDataIndexToViewIndex(dataIndex)) / static_cast<float>(n - 1);
}

void SuperScrollView::RefreshPosition() {
    const int n = RealCount();
    if (n != m_PrevRealCountForPosition) {
        // Adding or removing nodes changes the content that the position is relative to, so the
        // layout is rebuilt before the position is set.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
        m_PrevRealCountForPosition = n;
    }
    // A centred window puts the current page at 0.5. Near an end the page's own place counts: with
    // 5 nodes, page 1 is at 1 / 4 = 0.25.
    const int h = n / 2, c = m_CurPageIndex;
    float position;
    if (n == 2)
        position = static_cast<float>(c);
    else if (n == 1)
        position = 0;
    else if (h <= c && c <= PageCount() - 1 - h)
        position = 0.5f;
    else
        position = GetNormalizedPosition(c);
    m_ScrollHandler->SetNormalizedPosition(position);
}

void SuperScrollView::ScrollNext(float time, std::function<void()> onCompleted,
                                 std::function<void(float)> onScrolling) {
    // On the last page no task starts, yet the completion still runs, at once, so a caller waiting
    // for it goes on.
    if (m_CurPageIndex >= PageCount() - 1) {
        if (onCompleted) onCompleted();
        return;
    }
    ScrollTo(
        m_CurPageIndex + 1, time,
        [this, onCompleted = std::move(onCompleted)] {
            // ScrollTo's own completion has already advanced m_CurPageIndex, as ShiftForward
            // expects.
            ShiftForward();
            if (onCompleted) onCompleted();
        },
        std::move(onScrolling));
}

// Goes to the previous page, not to the final one; on page 0 it completes at once.
void SuperScrollView::ScrollLast(float time, std::function<void()> onCompleted,
                                 std::function<void(float)> onScrolling) {
    if (m_CurPageIndex <= 0) {
        if (onCompleted) onCompleted();
        return;
    }
    ScrollTo(
        m_CurPageIndex - 1, time,
        [this, onCompleted = std::move(onCompleted)] {
            ShiftBackward();
            if (onCompleted) onCompleted();
        },
        std::move(onScrolling));
}

void SuperScrollView::ScrollTo(int index, float time, std::function<void()> onCompleted,
                               std::function<void(float)> onScrolling) {
    if (index < 0 || index >= PageCount()) return;  // no such page: nothing starts
    // Dragging stays off until the completion, so that pointer and task don't both move the view.
    m_ScrollHandler->SetOperation(false);
    m_ScrollTask.Reset();
    m_ScrollTask.move = true;
    // Measured in the present window: from page 5 to 6 with three nodes, page 6 is view 2 and the
    // target is 1.
    m_ScrollTask.target = GetNormalizedPosition(index);
    m_ScrollTask.totalTime = time;
    m_ScrollTask.startPos = m_ScrollHandler->NormalizedPosition();
    m_ScrollTask.onScrolling = std::move(onScrolling);
    m_ScrollTask.onCompleted = [this, index, onCompleted = std::move(onCompleted)] {
        // The page and the drag switch are set before the caller's callback, which may shift nodes
        // or start another scroll.
        m_CurPageIndex = index;
        m_ScrollHandler->SetOperation(true);
        if (onCompleted) onCompleted();
    };
}

void SuperScrollView::JumpTo(int index) {
    if (index < 0 || index >= PageCount()) return;
    m_CurPageIndex = index;
    RefreshAll();
}

void SuperScrollView::LateUpdate() {
    // Only the base step depends on interactivity; scrolls started from code still run, and the
    // task writes its position last.
    if (m_Interactive) ScrollRect::LateUpdate();
    StepScrollTask();
}

// A task of no time (or a negative one) counts as run through: dividing
// by it would give no position.
void SuperScrollView::StepScrollTask() {
    if (!m_ScrollTask.move) return;
    m_ScrollTask.timer += Engine::Time::deltaTime();
    const float progress = m_ScrollTask.totalTime > 0 ? m_ScrollTask.timer / m_ScrollTask.totalTime : 1.0f;
    const float position =
        m_ScrollTask.startPos + (m_ScrollTask.target - m_ScrollTask.startPos) * std::clamp(progress, 0.0f, 1.0f);
    // Position decides the end, not time, so a scroll to where the view already stands completes
    // on its first step.
    if (Approximately(position, m_ScrollTask.target)) {
        m_ScrollHandler->SetNormalizedPosition(m_ScrollTask.target);
        // The completion may start the next task; the reset must not drop it.
        std::function<void()> completed = std::move(m_ScrollTask.onCompleted);
        m_ScrollTask.Reset();
        if (completed) completed();
        return;
    }
    m_ScrollHandler->SetNormalizedPosition(position);
    // The finishing step returns earlier without this call, so onCompleted marks the end, not a
    // progress of 1.
    if (m_ScrollTask.onScrolling) m_ScrollTask.onScrolling(progress);
}

void SuperScrollView::ShiftForward() {
    const int n = RealCount(), h = n / 2, c = m_CurPageIndex;
    // Rotates only if the window moved. With 10 pages and 3 nodes, going from page 0 to 1 keeps
    // pages 0 to 2, while 1 to 2 hands page 0's node to page 3.
    if (h < c && c < PageCount() - h && !m_Nodes.empty()) {
        std::shared_ptr<ISuperScrollNode> node = m_Nodes.front();
        node->ResetAsyncData();
        node->TurnLast();
        // The vector turns along with TurnLast to stay in view order; the local pointer keeps the
        // node alive meanwhile.
        m_Nodes.erase(m_Nodes.begin());
        m_Nodes.push_back(node);
        ParseNode(node.get(), ConvertViewIndexToDataIndex(n - 1));
    }
    RefreshPosition();
}

void SuperScrollView::ShiftBackward() {
    const int n = RealCount(), h = n / 2, c = m_CurPageIndex;
    // Mirror case, with m_CurPageIndex already lowered: 9 to 8 keeps pages 7 to 9, while 8 to 7
    // hands page 9's node to page 6.
    if (h <= c && c < PageCount() - h - 1 && !m_Nodes.empty()) {
        std::shared_ptr<ISuperScrollNode> node = m_Nodes.back();
        node->ResetAsyncData();
        node->TurnFirst();
        m_Nodes.pop_back();
        m_Nodes.insert(m_Nodes.begin(), node);
        ParseNode(node.get(), ConvertViewIndexToDataIndex(0));
    }
    RefreshPosition();
}

void SuperScrollView::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    if (m_Interactive) ScrollRect::OnInitializePotentialDrag(eventData);
}

void SuperScrollView::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!m_Interactive) return;
    ScrollRect::OnBeginDrag(eventData);
    OnSwipeStartEvent.Invoke();
    // Real time, unlike the task's scaled time, so the time scale doesn't alter what counts as a
    // quick swipe.
    m_StartSwipeTime = Engine::Time::realtimeSinceStartup();
    m_StartSwipePos = m_ScrollHandler->GetPointerPosition(eventData);
}

void SuperScrollView::OnDrag(Engine::PointerEventData& eventData) {
    if (m_Interactive) ScrollRect::OnDrag(eventData);
}

void SuperScrollView::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!m_Interactive) return;
    ScrollRect::OnEndDrag(eventData);
    const float deltaPos = m_ScrollHandler->GetPointerPosition(eventData) - m_StartSwipePos;
    const float elapsed = Engine::Time::realtimeSinceStartup() - m_StartSwipeTime;
    m_StartSwipeTime = 0;
    if (deltaPos == 0) return;
    const Dir dir = m_ScrollHandler->GetPosDir(deltaPos);
    int target = m_CurPageIndex;
    if (m_ScrollHandler->GetTargetPage(deltaPos, m_CurPageIndex, PageCount(), target)) {
        // With a main side of 1000, 100 units in 0.2 s or 450 in 0.8 s turn the page; 100 in 0.8 s
        // spring back.
        if (elapsed <= m_SwipeDirectTimeThreshold || std::abs(deltaPos) >= m_SlowSwipeThreshold) {
            // Taken now, because m_CurPageIndex already equals target when the completion runs.
            const bool forward = target > m_CurPageIndex;
            ScrollTo(
                target, m_AutoSwipeDuration,
                [this, forward, dir] {
                    if (forward)
                        ShiftForward();
                    else
                        ShiftBackward();
                    OnSwipeCompletedEvent.Invoke(dir);
                },
                nullptr);
        } else {
            ScrollTo(m_CurPageIndex, m_AutoSwipeDuration, nullptr, nullptr);
        }
        return;
    }
    if (std::abs(deltaPos) >= m_LimitThreshold) OnLimitationEvent.Invoke(dir);
}

}  // namespace VadevFramework
