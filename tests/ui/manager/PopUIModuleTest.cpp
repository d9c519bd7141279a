/*
 * Checks how the manager enters, quits and stacks groups of views named by integer ids. The views
 * are recording ones that write their steps to a shared journal, together with the manager's
 * notices and the callbacks, so one string shows the exact order of all of them. Take returns the
 * journal and empties it, which is why tests call it after their setup. Views put in Waiting hold
 * their steps until Finish completes them or Drop gives them up, so steps that last over frames
 * can be played by hand.
 */
#include "ui/manager/PopUIModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/views/RecordingView.h"

namespace VadevFramework {
namespace {

using G = IntGroup;

// Writes the stack from the bottom entry to the top one, so {24, 0} below {5} gives
// "[{24,0},{5}]". An empty entry appears as {} and thus differs from no entry.
std::string StackText(const PopUIModule& module) {
    std::string text = "[";
    const SpecialStack<IntGroup>& stack = module.ViewStack();
    for (int i = 0; i < stack.Count(); ++i) {
        text += i ? ",{" : "{";
        for (int j = 0; j < stack[i].Count(); ++j) text += (j ? "," : "") + std::to_string(stack[i][j]);
        text += "}";
    }
    return text + "]";
}

// A fresh manager over recording views 0, 1, 2, 5, 9 and 24, whose four
// notices and callbacks are noted in the views' journal.
class PopUIModuleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared by the tests in the process, so it is emptied before this one
        // starts to record.
        RecordingViewBase::Reset();
        RegisterRecordingViews<0, 1, 2, 5, 9, 24>();
        module = std::make_unique<PopUIModule>();
        module->AddOnViewEnterStartEvent([](int id) { RecordingViewBase::Note("enter-start " + std::to_string(id)); });
        module->AddOnViewEnterCompletedEvent(
            [](int id) { RecordingViewBase::Note("enter-done " + std::to_string(id)); });
        module->AddOnViewQuitStartEvent([](int id) { RecordingViewBase::Note("quit-start " + std::to_string(id)); });
        module->AddOnViewQuitCompletedEvent([](int id) { RecordingViewBase::Note("quit-done " + std::to_string(id)); });
    }
    void TearDown() override {
        // The manager goes first, so that nothing noted while it is destroyed reaches the next
        // test.
        module.reset();
        RecordingViewBase::Reset();
        EngineTest::TearDown();
    }

    // The name is captured by value, since the manager may run the action long after this call has
    // returned.
    static Action Callback(std::string name = "callback") {
        return [name] { RecordingViewBase::Note(name); };
    }
    // Gives false both for an id the manager does not know and for a known view that is not
    // entered. Tests that need the difference ask StateOf.
    bool Active(int id) const {
        auto state = module->StateOf(id);
        return state && state->active;
    }

    std::unique_ptr<PopUIModule> module;
};

// The filters remove the bits of their first argument from the second, so PushStack taken from
// PushStack | CombineStackTop leaves CombineStackTop. ToOptions takes the stack flag first and the
// destroy flag second.
TEST_F(PopUIModuleTest, OptionFunctionsClearAndCombineBits) {
    EXPECT_EQ(PopUIModule::EnterOptionsFilter(EnterOptions::PushStack,
                                              EnterOptions::PushStack | EnterOptions::CombineStackTop),
              EnterOptions::CombineStackTop);
    EXPECT_EQ(PopUIModule::QuitOptionsFilter(QuitOptions::LeaveStack, QuitOptions::LeaveStack), QuitOptions::None);
    EXPECT_EQ(PopUIModule::ToOptions(true, true), QuitOptions::LeaveStack | QuitOptions::Destroy);
    EXPECT_EQ(PopUIModule::ToOptions(false, true), QuitOptions::Destroy);
    EXPECT_EQ(PopUIModule::ToOptions(false, false), QuitOptions::None);
}

// One row of the stack table: a series of calls on a new manager and the stack they should leave,
// in StackText's form.
struct StackCase {
    const char* name;
    std::function<void(PopUIModule&)> act;
    const char* stack;
};

TEST_F(PopUIModuleTest, StackOptionsShapeTheViewStack) {
    const StackCase cases[] = {
        {"push", [](PopUIModule& m) { m.Enter(5, EnterOptions::PushStack); }, "[{5}]"},
        {"push again moves to the top",
         [](PopUIModule& m) {
             // The second push of 5 takes the earlier {5} entry away, so the stack does not grow
             // by a repeated group.
             m.Enter(5, EnterOptions::PushStack);
             m.Enter(24, EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
         },
         "[{24},{5}]"},
        {"empty group pushed", [](PopUIModule& m) { m.Enter(G::Empty, EnterOptions::PushStack); }, "[{}]"},
        {"combine on empty stack", [](PopUIModule& m) { m.Enter(5, EnterOptions::CombineStackTop); }, "[{5}]"},
        {"combine replaces the top",
         [](PopUIModule& m) {
             m.Enter(24, EnterOptions::PushStack);
             // Without PushStack the top itself is changed, and {24} becomes {24,5}.
             m.Enter(5, EnterOptions::CombineStackTop);
         },
         "[{24,5}]"},
        {"push and combine keep the top below",
         [](PopUIModule& m) {
             m.Enter(24, EnterOptions::PushStack);
             // With both options the top stays as it was, and a new entry made of its ids plus the
             // entered ones goes above it. That keeps the old group for a later Pop.
             m.Enter(5, EnterOptions::PushStack | EnterOptions::CombineStackTop);
         },
         "[{24},{24,5}]"},
        {"no option leaves the stack", [](PopUIModule& m) { m.Enter(G::Get(24, 0)); }, "[]"},
        {"quit with LeaveStack",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 0), EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             m.Quit(5, QuitOptions::LeaveStack);
         },
         "[{24,0}]"},
        {"quit with Destroy takes the id out",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 0), EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             // Destroy takes the id out of the stack even without LeaveStack, and also from an
             // entry below the top.
             m.Quit(0, QuitOptions::Destroy);
         },
         "[{24},{5}]"},
        {"quit without options keeps the stack",
         [](PopUIModule& m) {
             m.Enter(5, EnterOptions::PushStack);
             m.Quit(5);
         },
         "[{5}]"},
        {"quitting an unknown id still leaves the stack",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 9), EnterOptions::PushStack);
             // No entry holds 1, so this changes nothing; the next call takes 9 out of {24,9}.
             m.Quit(1, QuitOptions::LeaveStack);
             m.Quit(9, QuitOptions::LeaveStack);
         },
         "[{24}]"},
        {"entries left empty are dropped",
         [](PopUIModule& m) {
             m.Enter(24, EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             // Taking 5 out leaves its entry empty, and the entry goes too; 9 is not on the stack
             // and does not matter. An empty group that was pushed on purpose stays, as an earlier
             // row shows.
             m.Quit(G::Get(5, 9), QuitOptions::LeaveStack);
         },
         "[{24}]"},
        {"quit all with Destroy empties the stack",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 0), EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             m.QuitAll(QuitOptions::Destroy);
         },
         "[]"},
        {"quit all without options keeps the stack",
         [](PopUIModule& m) {
             m.Enter(5, EnterOptions::PushStack);
             m.QuitAll();
         },
         "[{5}]"},
        {"quit all but 24 with Destroy",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 0), EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             // The ids that do not stay are taken out of both entries: {24,0} shrinks to {24}, and
             // {5} is left empty and dropped.
             m.QuitAll(G::Get(24), QuitOptions::Destroy, StayOptions::None);
         },
         "[{24}]"},
        {"quit all but 24 leaving the stack, then pushed",
         [](PopUIModule& m) {
             m.Enter(G::Get(24, 0), EnterOptions::PushStack);
             m.Enter(5, EnterOptions::PushStack);
             // After the others have left, 24 is pushed although {24} is already there, and the
             // stack still holds it once.
             m.QuitAll(24, QuitOptions::LeaveStack, StayOptions::PushStack);
         },
         "[{24}]"},
        {"the stay group combined into the top",
         [](PopUIModule& m) {
             m.Enter(24, EnterOptions::PushStack);
             // View 24 is quit but keeps its place because no quit option is given; 0 is then
             // added to that same entry.
             m.QuitAll(0, QuitOptions::None, StayOptions::CombineStackTop);
         },
         "[{24,0}]"},
        {"reset empties the stack",
         [](PopUIModule& m) {
             m.Enter(24, EnterOptions::PushStack);
             m.ResetStack();
         },
         "[]"},
    };
    for (const StackCase& c : cases) {
        // A new manager for each row starts with an empty stack and has none of the fixture's
        // listeners. The views still write to the shared journal, which this test does not read.
        PopUIModule fresh;
        c.act(fresh);
        EXPECT_EQ(StackText(fresh), c.stack) << c.name;
    }
}

// The callback comes after the view is shown but before it gets the focus, and the notice of
// completion comes last. Entering it again sends no notices and skips Create and Show, yet the
// stack option still applies.
TEST_F(PopUIModuleTest, EnterShowsThenCallsBackFocusesAndNotifies) {
    module->Enter(5, EnterOptions::None, Callback());
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 5 5.Create 5.Show callback 5.Focus enter-done 5");
    EXPECT_TRUE(Active(5));

    module->Enter(5, EnterOptions::PushStack, Callback());  // already entered: focus and call back only
    EXPECT_EQ(RecordingViewBase::Take(), "5.Focus callback");
    EXPECT_EQ(StackText(*module), "[{5}]");
}

TEST_F(PopUIModuleTest, CompletionsFiredByHandRunOnceWhenTheViewIsShown) {
    // Holds the view's steps, so Enter returns with the view created but not shown, and Show
    // starts when Create is finished.
    RecordingViewBase::Waiting().insert(5);
    int calls = 0;
    module->Enter(5, EnterOptions::None, [&calls] { ++calls; });
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 5 5.Create");
    RecordingViewBase::Finish(5, "Create");
    EXPECT_EQ(RecordingViewBase::Take(), "5.Show");
    EXPECT_EQ(calls, 0);
    RecordingViewBase::Finish(5, "Show");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RecordingViewBase::Take(), "5.Focus enter-done 5");

    module->Quit(5, QuitOptions::None, [&calls] { ++calls; });
    EXPECT_EQ(RecordingViewBase::Take(), "quit-start 5 5.Hide");
    // The view stops counting as entered as soon as the quit begins, before Hide has finished. The
    // callback, the loss of focus and the notice wait for Hide.
    EXPECT_FALSE(Active(5));
    RecordingViewBase::Finish(5, "Hide");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(RecordingViewBase::Take(), "5.UnFocus quit-done 5");
}

TEST_F(PopUIModuleTest, AGroupCompletesOnceAfterItsLastViewWhateverTheOrder) {
    RecordingViewBase::Waiting() = {1, 2};
    int calls = 0;
    module->Enter(G::Get(1, 2), EnterOptions::PushStack, [&calls] { ++calls; });
    // View 2 goes through both steps before view 1 has begun its second, so the group has to count
    // its finished views rather than watch the last id.
    RecordingViewBase::Finish(2, "Create");
    RecordingViewBase::Finish(2, "Show");
    EXPECT_EQ(calls, 0);
    RecordingViewBase::Finish(1, "Create");
    RecordingViewBase::Finish(1, "Show");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(StackText(*module), "[{1,2}]");

    // Entered views call back at once; each is one report of the new group entry.
    module->Enter(G::Get(1, 2, 2), EnterOptions::None, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(PopUIModuleTest, QuitOfAGroupCompletesOnceAndOfAnEmptyGroupAtOnce) {
    module->Enter(G::Get(1, 2));
    // Set after the group has been entered, so that just the Hide steps are held back.
    RecordingViewBase::Waiting() = {1, 2};
    int calls = 0;
    module->Quit(G::Get(1, 2, 5), QuitOptions::None, [&calls] { ++calls; });  // 5 is unknown: reports at once
    RecordingViewBase::Finish(1, "Hide");
    EXPECT_EQ(calls, 0);
    RecordingViewBase::Finish(2, "Hide");
    EXPECT_EQ(calls, 1);

    // Quitting nothing is complete at once and calls back, whereas entering nothing has no view
    // whose report could complete it. The count goes to 2 and stays there.
    module->Quit(G::Empty, QuitOptions::None, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    module->Enter(G::Empty, EnterOptions::None, [&calls] { ++calls; });  // an empty entry never completes
    EXPECT_EQ(calls, 2);
}

TEST_F(PopUIModuleTest, QuitOfANotEnteredHeldViewWithDestroyCallsBackOnce) {
    module->Enter(5);
    // Leaves 5 known to the manager but not entered, the state that the next quit has to handle.
    module->Quit(5);
    RecordingViewBase::Take();
    int calls = 0;
    module->Quit(5, QuitOptions::Destroy, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    // There is no quit-start, as the view had already been quit, but Hide and Destroy still run
    // and the completion is still announced.
    EXPECT_EQ(RecordingViewBase::Take(), "5.Hide 5.Destroy quit-done 5");  // no longer held: nothing to unfocus

    module->Enter(5);  // a destroyed view is made anew
    EXPECT_EQ(RecordingViewBase::Made()[5], 2);
}

TEST_F(PopUIModuleTest, QuitAllWithDestroyDestroysEveryKnownViewIncludingQuitOnes) {
    module->Enter(G::Get(24, 0), EnterOptions::PushStack);
    module->Enter(5, EnterOptions::PushStack);
    // View 5 is quit beforehand without options, so it remains known and on the stack.
    module->Quit(5);
    RecordingViewBase::Take();
    module->QuitAll(QuitOptions::Destroy);
    // The entered views get the full quit with its start notice, while 5 goes straight to Hide and
    // Destroy. None is unfocused, since a destroyed view is no longer held.
    EXPECT_EQ(RecordingViewBase::Take(), "quit-start 24 24.Hide 24.Destroy quit-done 24 "
                                         "quit-start 0 0.Hide 0.Destroy quit-done 0 "
                                         "5.Hide 5.Destroy quit-done 5");
    EXPECT_EQ(StackText(*module), "[]");
}

// Pop compares the top {24,0,5} with the entry below, {24,0}, and quits the difference, which is
// 5. The views in both groups are just focused again, and the callback runs before 5 loses the
// focus.
TEST_F(PopUIModuleTest, PopReturnsToTheGroupBelow) {
    module->Enter(G::Get(24, 0), EnterOptions::PushStack);
    module->Enter(5, EnterOptions::PushStack | EnterOptions::CombineStackTop);
    EXPECT_EQ(StackText(*module), "[{24,0},{24,0,5}]");
    RecordingViewBase::Take();
    EXPECT_TRUE(module->Pop(Callback()));
    EXPECT_EQ(RecordingViewBase::Take(), "quit-start 5 5.Hide 24.Focus 0.Focus callback 5.UnFocus quit-done 5");
    EXPECT_EQ(StackText(*module), "[{24,0}]");
    EXPECT_FALSE(Active(5));

    // One entry left with an entered view: popped, its views left as they are.
    EXPECT_FALSE(module->Pop(Callback()));
    EXPECT_EQ(RecordingViewBase::Take(), "");
    EXPECT_EQ(StackText(*module), "[]");
    EXPECT_FALSE(module->Pop(Callback()));
}

TEST_F(PopUIModuleTest, PopEntersATopWhoseViewsAreAllQuit) {
    module->Enter(G::Get(24, 0), EnterOptions::PushStack);
    // Quitting without options keeps {24,0} on the stack, so the top now names views that are not
    // entered. Pop then enters that top instead of removing it.
    module->Quit(G::Get(24, 0));
    RecordingViewBase::Take();
    EXPECT_TRUE(module->Pop(Callback()));
    EXPECT_EQ(RecordingViewBase::Take(),
              "enter-start 24 24.Show 24.Focus enter-done 24 enter-start 0 0.Show callback 0.Focus enter-done 0");
    EXPECT_EQ(StackText(*module), "[{24,0}]");
}

TEST_F(PopUIModuleTest, PopOverANestedTopEntersTheGroupBelowAndCallsBack) {
    // The top's views all lie in the group below: nothing is quit, the pop still completes.
    module->Enter(G::Get(24, 0), EnterOptions::PushStack);
    // Pushing {0} leaves 0 in the entry below as well, since a different group is not a repeat of
    // {24,0}.
    module->Enter(0, EnterOptions::PushStack);
    RecordingViewBase::Take();
    int calls = 0;
    EXPECT_TRUE(module->Pop([&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RecordingViewBase::Take(), "24.Focus 0.Focus");
    EXPECT_EQ(StackText(*module), "[{24,0}]");
}

TEST_F(PopUIModuleTest, AViewIdNothingResolvesIsLeftNotEnteredAndLogged) {
    NimboTest::LogCapture log;
    int calls = 0;
    // No recording view is registered for 57. The id becomes known to the manager, but the entry
    // ends after its start notice with no callback and no completion.
    module->Enter(57, EnterOptions::PushStack, [&calls] { ++calls; });
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:Container Func:Resolve Type:VadevFramework.IView Name:57 Info:Unregistered"));
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(module->StateOf(57));
    EXPECT_FALSE(Active(57));
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 57");

    // If the failed view counted as entered, this call would merely focus it; a second start
    // notice and a second log line show a real new attempt.
    module->Enter(57);  // tried again, not taken as entered
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 57");
    EXPECT_EQ(log.Count("Name:57 Info:Unregistered"), 2u);
}

TEST_F(PopUIModuleTest, AViewWhoseCreationThrowsIsNotLeftEntered) {
    RecordingViewBase::Throwing().insert(5);
    // The exception passes through Enter to the caller, and the manager has to take back the
    // entered state on the way out.
    EXPECT_THROW(module->Enter(5, EnterOptions::None, Callback()), std::runtime_error);
    EXPECT_FALSE(Active(5));
    RecordingViewBase::Throwing().clear();
    // Drops the notes of the failed attempt, so the next journal shows a complete entry from
    // Create onwards.
    RecordingViewBase::Take();
    module->Enter(5, EnterOptions::None, Callback());
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 5 5.Create 5.Show callback 5.Focus enter-done 5");
}

TEST_F(PopUIModuleTest, AViewWhoseCreationFailsOverFramesIsNotLeftEntered) {
    NimboTest::LogCapture log;
    RecordingViewBase::Waiting().insert(5);
    module->Enter(5, EnterOptions::None, Callback("entered"));
    // Gives the pending creation up without completing it. The manager has to notice that and take
    // the entered state back, although no completion has arrived.
    RecordingViewBase::Drop(5, "Create");
    EXPECT_FALSE(Active(5));
    module->Enter(5, EnterOptions::None, Callback("entered again"));
    // Nothing has been created yet that could be hidden, so this quit calls back and completes at
    // once, with no Hide in the journal.
    module->Quit(5, QuitOptions::None, Callback("quit while creating"));
    RecordingViewBase::Drop(5, "Create");
    // After the second creation is dropped there is no view left to quit, so the callback runs
    // without any notice. Neither of the two entry callbacks has run.
    module->Quit(5, QuitOptions::None, Callback("quit after"));
    EXPECT_EQ(RecordingViewBase::Take(),
              "enter-start 5 5.Create enter-start 5 5.Create quit-start 5 quit while creating quit-done 5 quit after");
    EXPECT_EQ(RecordingViewBase::Made()[5], 2) << "the second entry tried again";
}

TEST_F(PopUIModuleTest, PopOnAnEmptyTopCallsBackAndReportsNothingDone) {
    module->Enter(5, EnterOptions::PushStack);
    module->Enter(G::Empty, EnterOptions::PushStack);
    RecordingViewBase::Take();
    int calls = 0;
    // The pushed empty group is on top. Pop calls back once but returns false and keeps both
    // entries, unlike the pop of a single entry with entered views, which removes it without
    // calling back.
    EXPECT_FALSE(module->Pop([&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RecordingViewBase::Take(), "");
    EXPECT_EQ(StackText(*module), "[{5},{}]");
}

// The callback runs after Show, so an exception from it must not undo the entry, in contrast to
// one thrown during creation.
TEST_F(PopUIModuleTest, ACallbackThatThrowsLeavesTheShownViewEntered) {
    EXPECT_THROW(module->Enter(5, EnterOptions::None, [] { throw std::runtime_error("screen"); }), std::runtime_error);
    EXPECT_TRUE(Active(5));
}

TEST_F(PopUIModuleTest, PreloadMakesAViewKnownOnlyOnce) {
    module->Preload(G::Get(5, 9), false);
    EXPECT_EQ(RecordingViewBase::Take(), "5.Preload(false) 9.Preload(false)");
    ASSERT_TRUE(module->StateOf(5));
    EXPECT_FALSE(Active(5));
    // View 5 is already known, so the second call does nothing even though its flag differs.
    module->Preload(5, true);
    EXPECT_EQ(RecordingViewBase::Take(), "");

    module->Enter(1);
    // Asks for both views, but 5 was just preloaded and not entered, so 1 alone loses the focus.
    module->UnFocus(G::Get(1, 5));
    EXPECT_EQ(RecordingViewBase::Take(), "enter-start 1 1.Create 1.Show 1.Focus enter-done 1 1.UnFocus");
}

TEST_F(PopUIModuleTest, ResetDicForgetsViewsWithoutEndingThem) {
    module->Enter(5);
    RecordingViewBase::Take();
    // Drops the manager's records without Hide, Destroy or notices, so the next Enter has to make
    // a second view.
    module->ResetDic();
    EXPECT_FALSE(module->StateOf(5));
    EXPECT_EQ(RecordingViewBase::Take(), "");
    module->Enter(5);
    EXPECT_EQ(RecordingViewBase::Made()[5], 2);
}

TEST_F(PopUIModuleTest, ListenersAreRemovedByIdentity) {
    int calls = 0;
    // Kept in a variable because removal looks for this very delegate; a second one made from the
    // same lambda would not match. The first quit is counted and the second is not.
    OnViewSwitchDelegate listener([&calls](int) { ++calls; });
    module->AddOnViewQuitCompletedEvent(listener);
    module->Enter(5);
    module->Quit(5);
    module->RemoveOnViewQuitCompletedEvent(listener);
    module->Enter(5);
    module->Quit(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(PopUIModuleTest, ACompletionAfterTheModuleIsGoneFallsSilent) {
    RecordingViewBase::Waiting().insert(5);
    int calls = 0;
    module->Enter(5, EnterOptions::None, [&calls] { ++calls; });
    module.reset();
    // The held completion fires after its manager is gone and must neither touch it nor run the
    // caller's callback.
    RecordingViewBase::Finish(5, "Create");
    EXPECT_EQ(calls, 0);
    // Shows that no held completion is left behind for the view.
    EXPECT_EQ(RecordingViewBase::KeptCount(), 0u);
}

}  // namespace
}  // namespace VadevFramework
