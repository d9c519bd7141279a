/*
 * Tests how UIModule keeps one view per id and settles requests that arrive while that view is
 * still being made. Recording views write each call they get, and each completion, to one shared
 * list that Take returns and empties. Views 1 and 2 complete within the call, while view 3 waits
 * for Finish, which fires a held completion, or Drop, which lets it go unfired. This lets a test
 * place a quit, entry or preload exactly between the start and the end of a creation.
 */
#include "ui/manager/UIModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/views/RecordingView.h"

namespace VadevFramework {
namespace {

// A view holder over recording views 1, 2 and 3; view 3 keeps its
// completions for the test to fire.
class UIModuleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RecordingViewBase::Reset();
        RegisterRecordingViews<1, 2, 3>();
        RecordingViewBase::Waiting().insert(3);
    }
    void TearDown() override {
        RecordingViewBase::Reset();
        EngineTest::TearDown();
    }
    static Action Note(std::string text) {
        return [text] { RecordingViewBase::Note(text); };
    }

    // Made anew for each test, so no held view or pending creation carries over.
    UIModule module;
};

TEST_F(UIModuleTest, MakesAViewOnFirstEntryAndHoldsItUntilDestroyed) {
    EXPECT_TRUE(module.Enter(1, Note("entered")));
    ASSERT_TRUE(module[1]);
    EXPECT_TRUE(module.Enter(1, Note("again")));
    module.Quit(1, Note("hidden"), false);
    EXPECT_TRUE(module[1]);
    // Destroying goes through Hide first, even though the view is already hidden, and the
    // completion runs after Destroy.
    module.Quit(1, Note("destroyed"), true);
    EXPECT_FALSE(module[1]);
    EXPECT_EQ(RecordingViewBase::Take(),
              "1.Create 1.Show entered 1.Show again 1.Hide hidden 1.Hide 1.Destroy destroyed");

    module.Quit(1, Note("never"), true);  // nothing held: nothing happens
    module.Focus(1);
    EXPECT_EQ(RecordingViewBase::Take(), "");
    EXPECT_FALSE(module.Enter(57, Note("never")));
}

TEST_F(UIModuleTest, AQuitDuringCreationHidesTheViewOnArrival) {
    module.Enter(3, Note("entered"));
    // While creation is pending the indexer gives nothing, so the quit is remembered. On arrival
    // the view is only switched off, with no Show or Hide, and the completion of the entry is
    // dropped.
    module.Quit(3, Note("quit"), false);
    EXPECT_FALSE(module[3]);
    RecordingViewBase::Finish(3, "Create");
    ASSERT_TRUE(module[3]);
    EXPECT_EQ(RecordingViewBase::Take(), "3.Create 3.SetActive(false) quit");
    EXPECT_FALSE(module[3]->Active());
}

TEST_F(UIModuleTest, AQuitWithDestroyDuringCreationDestroysTheViewOnArrival) {
    module.Enter(3, Note("entered"));
    module.Quit(3, Note("first quit"), false);
    // One quit with destroy is enough to destroy the view, whatever the others asked. Both
    // completions are kept and run in the order of the calls, after the Destroy.
    module.Quit(3, Note("second quit"), true);
    RecordingViewBase::Finish(3, "Create");
    EXPECT_FALSE(module[3]);
    EXPECT_EQ(RecordingViewBase::Take(), "3.Create 3.SetActive(false) 3.Destroy first quit second quit");
}

TEST_F(UIModuleTest, AnEntryAfterAQuitDuringCreationShowsTheViewAndDropsTheQuit) {
    module.Enter(3, Note("first entry"));
    module.Quit(3, Note("quit"), true);
    // The last request decides: this entry cancels the quit with its destroy and takes the place
    // of the first entry's completion. It joins the creation under way, so only one view is made.
    module.Enter(3, Note("second entry"));
    RecordingViewBase::Finish(3, "Create");
    RecordingViewBase::Finish(3, "Show");
    EXPECT_TRUE(module[3]);
    EXPECT_EQ(RecordingViewBase::Take(), "3.Create 3.Show second entry");
    EXPECT_EQ(RecordingViewBase::Made()[3], 1);
}

TEST_F(UIModuleTest, AnEntryDuringAnInstantiatingPreloadShowsThePreloadedView) {
    module.Preload(3, true);
    module.Preload(3, true);  // pending: nothing new
    // Joins the pending preload instead of making a second view. When the preload finishes, the
    // view goes straight to Show without being switched off first.
    module.Enter(3, Note("entered"));
    EXPECT_EQ(RecordingViewBase::Made()[3], 1);
    RecordingViewBase::Finish(3, "Preload");
    RecordingViewBase::Finish(3, "Show");
    EXPECT_EQ(RecordingViewBase::Take(), "3.Preload(true) 3.Show entered");
}

TEST_F(UIModuleTest, APreloadHoldsTheViewHiddenOnlyWhenItInstantiates) {
    // A view object is made to do the loading, so Made counts 1, but the module does not hold it.
    module.Preload(1, false);
    EXPECT_FALSE(module[1]);
    module.Preload(2, true);
    ASSERT_TRUE(module[2]);
    module.Preload(2, true);  // held: nothing
    EXPECT_EQ(RecordingViewBase::Take(), "1.Preload(false) 2.Preload(true) 2.SetActive(false)");
    EXPECT_EQ(RecordingViewBase::Made()[1], 1);
}

TEST_F(UIModuleTest, ACreationForgottenByResetDicLeavesItsViewAlone) {
    module.Enter(3, Note("entered"));
    // The creation itself goes on, but the module no longer knows of it. Its late completion
    // neither shows, hides nor destroys the view, and the next entry makes a second one.
    module.ResetDic();
    RecordingViewBase::Finish(3, "Create");
    EXPECT_FALSE(module[3]);
    EXPECT_EQ(RecordingViewBase::Take(), "3.Create");
    module.Enter(3, Note("entered again"));
    EXPECT_EQ(RecordingViewBase::Made()[3], 2);
}

TEST_F(UIModuleTest, ACreationThatDropsItsCompletionIsNoLongerPending) {
    std::vector<int> failed;
    // The callback is given the id of a creation that failed while an entry was waiting for it.
    UIModule told([&failed](int viewId) { failed.push_back(viewId); });
    NimboTest::LogCapture log;
    told.Enter(3, Note("entered"));
    told.Quit(3, Note("quit"), false);
    // Cancels the quit before it, so an entry is what waits when the creation fails. That is why
    // the id is reported and "quit" is never noted.
    told.Enter(3, Note("entered again"));
    RecordingViewBase::Drop(3, "Create");
    EXPECT_FALSE(told[3]);
    EXPECT_EQ(failed, std::vector<int>{3}) << "an entry was waiting";
    EXPECT_TRUE(log.Contains("UIModule: the view of id 3 could not be created"));

    told.Enter(3, Note("third entry"));  // a new creation, not a join of the failed one
    EXPECT_EQ(RecordingViewBase::Made()[3], 2);
    // Replaces the third entry as the waiting request. Its completion still runs when the creation
    // fails, since there is no view left to hide, and nothing is added to the failed list.
    told.Quit(3, Note("quit while creating"), true);
    RecordingViewBase::Drop(3, "Create");
    EXPECT_EQ(RecordingViewBase::Take(), "3.Create 3.Create quit while creating");
    EXPECT_EQ(failed, std::vector<int>{3}) << "only quits were waiting";

    told.Preload(3, true);
    RecordingViewBase::Drop(3, "Preload");
    told.Enter(3, Note("after a failed preload"));
    // Two creations came before, the dropped preload made the third view and this entry the
    // fourth, so a failed preload is not joined either.
    EXPECT_EQ(RecordingViewBase::Made()[3], 4);
}

TEST_F(UIModuleTest, QuitAllCompletesOnceForTheViewsHeldAndAtOnceForNone) {
    int calls = 0;
    module.QuitAll([&calls] { ++calls; }, true);
    EXPECT_EQ(calls, 1);

    module.Enter(1, {});
    module.Enter(3, {});
    RecordingViewBase::Finish(3, "Create");
    RecordingViewBase::Finish(3, "Show");
    // View 1 hides at once but view 3 holds its Hide, so calls stays 1 until that finishes and
    // then rises by one for both views together.
    module.QuitAll([&calls] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    RecordingViewBase::Finish(3, "Hide");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(module[1]);
    EXPECT_FALSE(module[3]);
}

TEST_F(UIModuleTest, TheIndexerStoresAViewUnderAnId) {
    auto view = std::make_shared<RecordingView<2>>();
    module.Set(9, view);
    EXPECT_EQ(module[9], view);
    // The stored view is shown without a Create. The list says 2 because the recording view notes
    // its own number, not the id it is stored under.
    module.Enter(9, Note("shown"));
    EXPECT_EQ(RecordingViewBase::Take(), "2.Show shown");
    EXPECT_EQ(module[10], nullptr);
}

}  // namespace
}  // namespace VadevFramework
