/*
 * Checks that a ViewGroup passes each operation to its sub-views and reports completion once,
 * after the last of them is done. The recording views and the group's presenter write to one
 * static journal, where the prefixes 1., 2. and p. tell who spoke, so a single string shows both
 * the calls and their order. Views listed in Waiting() hold their completions until Finish() fires
 * them by view number and operation name. Take() returns the journal and empties it.
 */
#include "ui/views/ViewGroup.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "ui/views/PresenterBase.h"
#include "ui/views/RecordingView.h"

namespace VadevFramework {
namespace {

// A presenter of the group that notes its hooks in the views' journal.
class GroupPresenter : public PresenterBase<IView> {
public:
    void Install() override { RecordingViewBase::Note("p.Install"); }
    void Uninstall() override { RecordingViewBase::Note("p.Uninstall"); }
    void OnCreateCompleted() override { RecordingViewBase::Note("p.OnCreateCompleted"); }
    void OnShowStart() override { RecordingViewBase::Note("p.OnShowStart"); }
    void OnShowCompleted() override { RecordingViewBase::Note("p.OnShowCompleted"); }
    void OnHideStart() override { RecordingViewBase::Note("p.OnHideStart"); }
    void OnHideCompleted() override { RecordingViewBase::Note("p.OnHideCompleted"); }
    // Noted so that the focus test can prove it is absent: the group does not pass focus on to its
    // presenter.
    void OnFocus() override { RecordingViewBase::Note("p.OnFocus"); }
    void OnDestroy() override { RecordingViewBase::Note("p.OnDestroy"); }
};

// A group of views 1 and 2 with an empty slot between; both keep their
// completions for the test to fire.
class ViewGroupTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal and the waiting list are static and outlive a fixture, so they are reset
        // before and after each test.
        RecordingViewBase::Reset();
        RecordingViewBase::Waiting() = {1, 2};
        group = std::make_shared<ViewGroup>(std::vector<std::shared_ptr<IView>>{
            std::make_shared<RecordingView<1>>(), nullptr, std::make_shared<RecordingView<2>>()});
        // Leaves p.Install in the journal, which is why tests that compare it call Take() first.
        group->SetPresenter(std::make_shared<GroupPresenter>());
        EXPECT_EQ(group->Presenter()->View(), group.get());
    }
    void TearDown() override {
        // The group goes before the reset, so anything noted while it is torn down is cleared too.
        group.reset();
        RecordingViewBase::Reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<ViewGroup> group;
    int calls = 0;
};

TEST_F(ViewGroupTest, EachOperationCompletesOnceAfterItsLastSubViewWhateverTheOrder) {
    RecordingViewBase::Take();
    const struct {
        const char* what;
        std::function<void(ViewGroup&, Action)> start;
        const char* started;
        // What the journal holds once both views have finished. It is empty for Preload, which has
        // no presenter hook.
        const char* done;
    } cases[] = {
        {"Create", [](ViewGroup& g, Action a) { g.Create(std::move(a)); }, "1.Create 2.Create", "p.OnCreateCompleted"},
        {"Show", [](ViewGroup& g, Action a) { g.Show(std::move(a)); }, "p.OnShowStart 1.Show 2.Show",
         "p.OnShowCompleted"},
        {"Hide", [](ViewGroup& g, Action a) { g.Hide(std::move(a)); }, "p.OnHideStart 1.Hide 2.Hide",
         "p.OnHideCompleted"},
        {"Preload", [](ViewGroup& g, Action a) { g.Preload(std::move(a), true); }, "1.Preload(true) 2.Preload(true)",
         ""},
    };
    for (const auto& c : cases) {
        // The counter runs on across the cases, so each compares with its own start: Create takes
        // it from 0 to 1, Show from 1 to 2.
        int before = calls;
        c.start(*group, [this] { ++calls; });
        EXPECT_EQ(RecordingViewBase::Take(), c.started) << c.what;
        // View 2 finishes first, against the order of the calls. The group must count completions
        // and not wait for its last view alone. The case name doubles as the operation name that
        // Finish() looks for.
        RecordingViewBase::Finish(2, c.what);
        EXPECT_EQ(calls, before) << c.what;
        RecordingViewBase::Finish(1, c.what);
        EXPECT_EQ(calls, before + 1) << c.what;
        EXPECT_EQ(RecordingViewBase::Take(), c.done) << c.what;
    }
}

TEST_F(ViewGroupTest, AnEmptyGroupCompletesAtOnce) {
    ViewGroup empty;
    // With no sub-views there is no completion to wait for, so the group has to run the callback
    // itself. Otherwise a caller would wait forever.
    empty.Create([this] { ++calls; });
    empty.Show([this] { ++calls; });
    empty.Hide([this] { ++calls; });
    empty.Preload([this] { ++calls; }, false);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(empty.Active());
}

TEST_F(ViewGroupTest, FocusActiveAndDestroyReachEverySubViewButNotThePresenter) {
    RecordingViewBase::Take();
    group->Focus();
    group->UnFocus();
    group->SetActive(true);
    EXPECT_TRUE(group->Active());
    group->Destroy();
    EXPECT_EQ(RecordingViewBase::Take(),
              "1.Focus 2.Focus 1.UnFocus 2.UnFocus 1.SetActive(true) 2.SetActive(true) 1.Destroy 2.Destroy");
    // Destroy() left the presenter installed; taking it away is what uninstalls it.
    group->SetPresenter(nullptr);
    EXPECT_EQ(RecordingViewBase::Take(), "p.Uninstall");
}

TEST_F(ViewGroupTest, SubViewsAddedAndRemovedLiveOnTheirOwn) {
    // With nobody waiting, views complete inside the call, so the counts below need no Finish().
    RecordingViewBase::Waiting().clear();
    auto extra = std::make_shared<RecordingView<3>>();
    group->AddAndShowSubView(extra, [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Three slots from SetUp() plus the new one: the empty slot counts towards the size.
    ASSERT_EQ(group->SubViews().size(), 4u);
    EXPECT_EQ(group->SubViews().back(), extra);

    group->RemoveAndHideSubView(extra, [this] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(group->SubViews().size(), 3u);
    RecordingViewBase::Take();
    group->Destroy();
    EXPECT_EQ(RecordingViewBase::Take(), "1.Destroy 2.Destroy");  // the removed view is left alone
    // A null view is ignored altogether, callback included, so the count stays at 2.
    group->AddAndShowSubView(nullptr, [this] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(ViewGroupTest, ACompletionAfterTheGroupIsGoneFallsSilent) {
    group->Show([this] { ++calls; });
    // The completions are still pending and fire below without their group. They must neither
    // reach into it nor call back.
    group.reset();
    RecordingViewBase::Finish(1, "Show");
    RecordingViewBase::Finish(2, "Show");
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace VadevFramework
