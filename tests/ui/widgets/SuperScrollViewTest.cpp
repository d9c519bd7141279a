/*
 * Checks a paged scroll view that shows many pages through a few reused nodes. RefreshNodes takes
 * the page data, a factory that makes the nodes and a parser that fills them; jumps, timed scrolls
 * and swipes then change the current page, and the view moves nodes from one end of its window to
 * the other as needed. The fakes here record those calls, so a test can tell a moved node from a
 * new one. RefreshNodes must run first, and timed scrolls advance with the frames that RunFrames
 * steps. The last test checks the axis handlers on their own.
 */
#include "ui/widgets/SuperScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/widgets/SuperScrollers.h"

namespace VadevFramework {
namespace {

using Engine::RectTransform;
using Dir = SuperScrollView::Dir;

// The viewport and a page share this width, so the scroll position depends on the node count
// alone: three nodes make 3000 of content, 2000 of it travel, and the middle node sits at 0.5.
constexpr float kPageWidth = 1000;

struct PageData : ISuperScrollNodeData {
    explicit PageData(int index) : page(index) {}
    int page;
};

// A node that shows the page it was last given (−1: none) and records
// what the view tells it.
struct PageNode : ISuperScrollNode {
    explicit PageNode(std::vector<std::string>& journal, int id) : m_Journal(journal), m_Id(id) {}
    void TurnLast() override { m_Journal.push_back("last " + std::to_string(m_Id)); }
    void TurnFirst() override { m_Journal.push_back("first " + std::to_string(m_Id)); }
    void ResetAsyncData() override { m_Journal.push_back("reset " + std::to_string(m_Id)); }
    int page = -1;

private:
    // The journal belongs to the factory and is held by reference, so the factory must outlive any
    // node that still reports to it.
    std::vector<std::string>& m_Journal;
    int m_Id;
};

struct PageFactory : ISuperNodeFactory {
    // Ids follow the order of creation from 0 and stay with the node when it moves, which lets the
    // journal show which node was turned.
    std::shared_ptr<ISuperScrollNode> Create() override { return std::make_shared<PageNode>(journal, created++); }
    // The node is counted and let go, not kept for reuse, so created goes up for each node the
    // view asks for.
    void Recycle(std::shared_ptr<ISuperScrollNode>) override { ++recycled; }
    std::vector<std::string> journal;
    int created = 0;
    int recycled = 0;
};

struct PageParser : SuperScrollView::INodeParser {
    void Parse(ISuperScrollNode* node, ISuperScrollNodeData* data) override {
        ++parses;
        // The view also parses a page that has no node in the window, passing null, so a parser
        // has to accept that.
        if (!node) {
            ++nodeless;
            return;
        }
        static_cast<PageNode*>(node)->page = data ? static_cast<PageData*>(data)->page : -1;
    }
    int parses = 0;
    int nodeless = 0;
};

// The screen's layout: the content is as long as its live nodes side by side.
class PageRow : public Engine::MonoBehaviour, public Engine::ILayoutController {
public:
    SuperScrollView* view = nullptr;
    int rebuilds = 0;
    void SetLayout() override {
        ++rebuilds;
        auto* rect = static_cast<RectTransform*>(transform());
        // The width follows RealCount, so it is right only after a layout pass that comes after
        // the node count has changed.
        rect->SetSizeDelta({kPageWidth * static_cast<float>(view->RealCount()), 500});
    }
};

class SuperScrollViewTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create<RectTransform>("Pages");
        static_cast<RectTransform*>(root->transform())->SetSizeDelta({kPageWidth, 500});
        view = root->AddComponent<SuperScrollView>();
        Engine::GameObject* content = Engine::GameObject::Create<RectTransform>("Content");
        content->transform()->SetParent(root->transform(), false);
        row = content->AddComponent<PageRow>();
        // SetLayout uses this pointer without a check, so it is set before the first refresh can
        // bring on a layout pass.
        row->view = view;
        view->SetContent(static_cast<RectTransform*>(content->transform()));
        factory = std::make_shared<PageFactory>();
        parser = std::make_shared<PageParser>();
    }

    static SuperScrollView::Datas Pages(int count) {
        SuperScrollView::Datas pages;
        for (int i = 0; i < count; ++i) pages.push_back(std::make_shared<PageData>(i));
        return pages;
    }
    std::vector<int> Shown() const {
        std::vector<int> pages;
        // The cast holds because PageFactory makes the nodes. The pages come out in window order,
        // not in order of creation.
        for (const auto& node : view->Nodes()) pages.push_back(static_cast<PageNode*>(node.get())->page);
        return pages;
    }
    float Position() const { return view->horizontalNormalizedPosition(); }
    static Engine::PointerEventData Pointer(float x) {
        Engine::PointerEventData pointer;
        pointer.position = {x, 0};
        return pointer;
    }
    // A drag from x 500 by `distance`, lasting `frames` frames.
    void Swipe(float distance, int frames) {
        Engine::PointerEventData start = Pointer(500);
        view->OnBeginDrag(start);
        // The frames between press and release give the drag its duration, which the view weighs
        // together with the distance. No OnDrag is sent, so the start and end points alone decide
        // the outcome.
        RunFrames(frames);
        Engine::PointerEventData end = Pointer(500 + distance);
        view->OnEndDrag(end);
    }

    SuperScrollView* view = nullptr;
    PageRow* row = nullptr;
    std::shared_ptr<PageFactory> factory;
    std::shared_ptr<PageParser> parser;
};

TEST_F(SuperScrollViewTest, FivePagesInThreeNodesKeepTheCurrentPageInTheWindow) {
    view->RefreshNodes(Pages(5), factory, parser);
    EXPECT_EQ(factory->created, 3);
    struct Case {
        int page;
        std::vector<int> shown;
        float position;
    };
    // The window starts one page before the current one, held within 0 to 5 - 3 = 2. Page 2 gives
    // start 1 and the middle position 0.5; page 4 would give 3, is held at 2, and so sits at the
    // right end, 1.0.
    for (const Case& c : {Case{0, {0, 1, 2}, 0.0f}, Case{1, {0, 1, 2}, 0.5f}, Case{2, {1, 2, 3}, 0.5f},
                          Case{3, {2, 3, 4}, 0.5f}, Case{4, {2, 3, 4}, 1.0f}}) {
        view->JumpTo(c.page);
        EXPECT_EQ(view->CurPageIndex(), c.page);
        EXPECT_EQ(Shown(), c.shown) << "page " << c.page;
        EXPECT_NEAR(Position(), c.position, 1e-4f) << "page " << c.page;
    }
    view->JumpTo(5);
    view->JumpTo(-1);
    EXPECT_EQ(view->CurPageIndex(), 4) << "indices outside the pages are ignored";
    EXPECT_EQ(factory->created, 3);
}

TEST_F(SuperScrollViewTest, TwoPagesHoldTwoNodesAndOnePageOne) {
    view->RefreshNodes(Pages(2), factory, parser);
    // The default display count is 3, but there are never more nodes than pages.
    EXPECT_EQ(view->RealCount(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(Position(), 0, 1e-4f);
    view->JumpTo(1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(Position(), 1, 1e-4f);
    EXPECT_EQ(view->ConvertDataIndexToViewIndex(2), -1);

    // Without a factory or parser argument the view goes on using the ones from the earlier call.
    // Going from two pages to one gives one node back.
    view->RefreshNodes(Pages(1));
    EXPECT_EQ(view->Nodes().size(), 1u);
    EXPECT_EQ(factory->recycled, 1);
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
    // A single page leaves nothing to scroll; its position is 0 rather than the result of dividing
    // by a page count less one.
    EXPECT_EQ(view->GetNormalizedPosition(0), 0);
    EXPECT_EQ(row->rebuilds, 2) << "the layout is rebuilt when the node count changes";

    view->RefreshNodes({});
    EXPECT_TRUE(view->Nodes().empty());
    EXPECT_EQ(view->ConvertViewIndexToDataIndex(0), -1);
}

TEST_F(SuperScrollViewTest, AnEvenDisplayCountOrNoFactoryIsRefusedAndChangesNothing) {
    view->RefreshNodes(Pages(5), factory, parser);
    view->JumpTo(2);
    NimboTest::LogCapture log;
    auto other = std::make_shared<PageFactory>();
    // Both refusals must come before any state is touched: the pages, nodes and display count
    // asserted below are those of the first call. Had 4 or 5 been stored, the final refresh with 8
    // pages would show that many nodes.
    EXPECT_THROW(view->RefreshNodes(Pages(8), other, parser, 4), std::logic_error);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{
                  " ## Uni Error ## Cls:SuperScrollView Func:RefreshNodes Info:Only odd displayCount support"});
    EXPECT_THROW(view->RefreshNodes(Pages(8), nullptr, parser, 5), std::invalid_argument);
    EXPECT_EQ(view->PageCount(), 5);
    EXPECT_EQ(other->created, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    view->RefreshNodes(Pages(8));
    EXPECT_EQ(view->RealCount(), 3) << "the stored display count is still 3";
}

TEST_F(SuperScrollViewTest, ScrollNextTurnsTheWindowOnePageAtATime) {
    view->RefreshNodes(Pages(5), factory, parser);
    std::vector<float> progress;
    int completed = 0;
    auto next = [&] {
        view->ScrollNext(
            0.1f, [&] { ++completed; }, [&](float p) { progress.push_back(p); });
        RunFrames(10);
    };
    next();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(view->CurPageIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2})) << "no node moves until the page is past the middle";
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(view->horizontal()) << "dragging is back on";
    EXPECT_TRUE(factory->journal.empty());

    // Going from page 1 to page 2 moves the window, so node 0 is reset before it turns last to
    // take page 3. The current page is then the middle node again, and the position stays at 0.5.
    next();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(factory->journal, (std::vector<std::string>{"reset 0", "last 0"}));
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    next();
    next();
    EXPECT_EQ(view->CurPageIndex(), 4);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_NEAR(Position(), 1, 1e-4f);

    // No frame is run here: with no page after 4, the completion is called inside ScrollNext and
    // no task starts.
    view->ScrollNext(
        0.1f, [&] { ++completed; }, nullptr);
    EXPECT_EQ(completed, 5) << "on the last page the completion runs at once";
    EXPECT_FALSE(view->CurrentScrollTask().move);

    factory->journal.clear();
    view->ScrollLast(0.1f, nullptr, nullptr);
    RunFrames(10);
    // The first step back, from 4 to 3, leaves the window at 2 to 4; this one moves it. The two
    // forward turns left the nodes in the order 2, 0, 1, so node 1 is at the end and turns first.
    view->ScrollLast(0.1f, nullptr, nullptr);
    RunFrames(10);
    EXPECT_EQ(view->CurPageIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(factory->journal, (std::vector<std::string>{"reset 1", "first 1"}));
}

TEST_F(SuperScrollViewTest, AScrollOfNoTimeCompletesAtItsFirstFrameStep) {
    view->RefreshNodes(Pages(5), factory, parser);
    int completed = 0;
    view->ScrollTo(
        1, 0, [&] { ++completed; }, nullptr);
    EXPECT_EQ(completed, 0);
    // Even with no duration the scroll does not complete inside ScrollTo; the frame step does it,
    // so callers can rely on the completion coming later.
    RunFrames(1, 0.0f);
    EXPECT_EQ(completed, 1) << "a frame in which no time passes completes it too";
    EXPECT_EQ(view->CurPageIndex(), 1);

    view->ScrollTo(
        2, 0.5f, [&] { ++completed; }, nullptr);
    RunFrames(3, 0.0f);
    EXPECT_EQ(completed, 1) << "a timed scroll waits for time to pass";
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    EXPECT_FALSE(view->horizontal()) << "dragging is off while the task runs";
}

TEST_F(SuperScrollViewTest, ANewScrollReplacesTheRunningOneWithoutItsCompletion) {
    view->RefreshNodes(Pages(5), factory, parser);
    int first = 0, second = 0;
    view->ScrollTo(
        1, 0.5f, [&] { ++first; }, nullptr);
    // Two frames leave the 0.5 scroll under way, so the next call has a running task to replace.
    // The replaced completion is dropped, not called early.
    RunFrames(2);
    view->ScrollTo(
        0, 0.1f, [&] { ++second; }, nullptr);
    RunFrames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(view->CurPageIndex(), 0);
}

TEST_F(SuperScrollViewTest, OneNodeShowsTheCurrentPageAsItTurns) {
    // 1 is odd and so allowed. There is no neighbour to move, so the one node is parsed again for
    // each new page.
    view->RefreshNodes(Pages(5), factory, parser, 1);
    view->JumpTo(3);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    view->ScrollNext(0, nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(view->CurPageIndex(), 4);
    EXPECT_EQ(Shown(), std::vector<int>{4});
    view->ScrollLast(0, nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(Shown(), std::vector<int>{3});
}

TEST_F(SuperScrollViewTest, TheCurrentPageStaysAmongThePages) {
    view->RefreshNodes(Pages(5), factory, parser);
    int completed = 0;
    // 5 is the first index past the last page, 4. A refused scroll must also leave dragging on,
    // since no task would run to turn it back on.
    for (int index : {9, 5, -1}) {
        view->ScrollTo(
            index, 0, [&] { ++completed; }, nullptr);
        RunFrames(2);
        EXPECT_EQ(view->CurPageIndex(), 0) << index;
        EXPECT_TRUE(view->horizontal()) << "dragging stays on: " << index;
    }
    EXPECT_EQ(completed, 0) << "no page, no scroll";

    view->JumpTo(4);
    // Page 4 no longer exists, so the current page drops to the last one, 1. With no pages at all
    // it rests at 0, which is then not a valid page.
    view->RefreshNodes(Pages(2));
    EXPECT_EQ(view->CurPageIndex(), 1);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);
    view->RefreshNodes(Pages(0));
    EXPECT_EQ(view->CurPageIndex(), 0);
}

TEST_F(SuperScrollViewTest, RefreshNodeStoresThePageAndParsesItsNodeWhenShown) {
    view->RefreshNodes(Pages(5), factory, parser);
    view->RefreshNode(1, std::make_shared<PageData>(11));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 11, 2}));
    // The data is stored although no node shows page 4, which is why 44 appears after the jump
    // below. Index 7 is parsed without a node as well but adds no page.
    view->RefreshNode(4, std::make_shared<PageData>(44));
    EXPECT_EQ(parser->nodeless, 1) << "page 4 is outside the window";
    view->RefreshNode(7, std::make_shared<PageData>(77));
    EXPECT_EQ(parser->nodeless, 2);
    view->JumpTo(4);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 44}));
    EXPECT_EQ(view->PageCount(), 5);
}

TEST_F(SuperScrollViewTest, SwipesTurnThePageWhenQuickOrLongAndSpringBackOtherwise) {
    view->RefreshNodes(Pages(5), factory, parser);
    view->SetInteractive(true);
    EXPECT_FLOAT_EQ(view->SlowSwipeThreshold(), 400);
    EXPECT_FLOAT_EQ(view->LimitThreshold(), 50);
    std::vector<Dir> completed;
    int started = 0;
    view->OnSwipeCompletedEvent.AddListener([&](Dir dir) { completed.push_back(dir); });
    view->OnSwipeStartEvent.AddListener([&] { ++started; });

    // 100 is below the slow threshold of 400, so only speed can turn the page: 40 frames spring
    // back, while the same distance in 10 frames turns it.
    Swipe(-100, 40);  // slow and short
    RunFrames(30);
    EXPECT_EQ(view->CurPageIndex(), 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_NEAR(Position(), 0, 1e-4f);

    Swipe(-100, 10);  // the same, quick
    RunFrames(30);
    EXPECT_EQ(view->CurPageIndex(), 1);
    EXPECT_EQ(completed, std::vector<Dir>{Dir::Right});

    Swipe(-450, 40);  // slow but long
    RunFrames(30);
    EXPECT_EQ(view->CurPageIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));

    Swipe(120, 5);  // back
    RunFrames(30);
    EXPECT_EQ(view->CurPageIndex(), 1);
    // Dragging left brings the next page and reports Right. The start event counts four swipes,
    // the completed event three, as the one that sprang back is left out.
    EXPECT_EQ(completed, (std::vector<Dir>{Dir::Right, Dir::Right, Dir::Left}));
    EXPECT_EQ(started, 4);
}

TEST_F(SuperScrollViewTest, ASwipeAgainstTheFirstPageReportsALimitWhenLongEnough) {
    view->RefreshNodes(Pages(3), factory, parser);
    view->SetInteractive(true);
    std::vector<Dir> limits;
    view->OnLimitationEvent.AddListener([&](Dir dir) { limits.push_back(dir); });
    Swipe(40, 5);
    EXPECT_TRUE(limits.empty());
    // The limit is inclusive: 40 stays silent and exactly 50 reports. The direction is that of the
    // page that is not there, and the view does not scroll.
    Swipe(50, 5);
    RunFrames(30);
    EXPECT_EQ(limits, std::vector<Dir>{Dir::Left});
    EXPECT_EQ(view->CurPageIndex(), 0);
    EXPECT_FALSE(view->CurrentScrollTask().move);

    view->SetInteractive(false);
    Swipe(-600, 5);
    RunFrames(30);
    EXPECT_EQ(view->CurPageIndex(), 0) << "a view that is not interactive takes no swipe";
}

TEST(SuperScrollers, TurnTowardsTheNextPageAsTheirAxisSays) {
    SuperScrollView::HorizontalScroller horizontal;
    SuperScrollView::VerticalScroller vertical;
    struct Case {
        const SuperScrollView::IScrollHandler& handler;
        float delta;
        int current;
        bool found;
        int target;
        Dir dir;
    };
    // The two axes turn opposite ways: a delta of -1 means the next page horizontally and the
    // previous one vertically. A zero delta finds no page and leaves the target at the current
    // one.
    for (const Case& c : {Case{horizontal, -1, 0, true, 1, Dir::Right}, Case{horizontal, -1, 2, false, 3, Dir::Right},
                          Case{horizontal, 1, 0, false, -1, Dir::Left}, Case{horizontal, 1, 2, true, 1, Dir::Left},
                          Case{horizontal, 0, 1, false, 1, Dir::Right}, Case{vertical, -1, 2, true, 1, Dir::Top},
                          Case{vertical, -1, 0, false, -1, Dir::Top}, Case{vertical, 1, 0, true, 1, Dir::Bottom},
                          Case{vertical, 1, 2, false, 3, Dir::Bottom}, Case{vertical, 0, 1, false, 1, Dir::Top}}) {
        // 99 is never expected, so the check shows that the target is written even when the result
        // is false. It may then be -1 or 3 with three pages, so callers must test the result
        // first.
        int target = 99;
        EXPECT_EQ(c.handler.GetTargetPage(c.delta, c.current, 3, target), c.found) << c.delta << " " << c.current;
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(c.handler.GetPosDir(c.delta), c.dir);
    }
}

}  // namespace
}  // namespace VadevFramework
