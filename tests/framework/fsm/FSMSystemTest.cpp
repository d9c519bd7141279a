/*
 * Exercises a state machine whose states carry their own transition tables, mapping a transition
 * id to a target state id. Recording states write down each hook together with the machine's
 * current state at that moment, so one list of lines shows both the order of hooks and the point
 * at which the current state changes. Start enters a state directly, PerformTransition goes
 * through the current state's table, and Update runs Act and then Reason. Refused calls are
 * checked for their log line and for leaving the current state as it was.
 */
#include "framework/fsm/FSMSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;
using NimboTest::LogCapture;

// A state that writes each hook it receives, with the id of the machine's
// current state at that moment, e.g. "enter 2 (cur 1)".
class RecordingState : public FSMState {
public:
    // The log is held by reference, so the vector must outlive the state.
    RecordingState(FSMSystem& owner, int id, std::vector<std::string>& log) : FSMState(owner), m_Log(log) {
        stateID = id;
    }

    // These optional callbacks let a test change the machine from inside a step.
    std::function<void(FSMSystem&)> onAct;
    std::function<void(FSMSystem&)> onReason;

    void DoBeforeEntering() override { Record("enter"); }
    void DoBeforeLeaving() override { Record("leave"); }
    void Act() override {
        // Recording comes first, so the "act" line stands before the lines of a transition that
        // onAct sets off.
        Record("act");
        if (onAct) onAct(*fsm);
    }
    void Reason() override {
        Record("reason");
        if (onReason) onReason(*fsm);
    }

private:
    void Record(const std::string& hook) {
        const auto& current = fsm->CurrentState();
        // During the first Start the entering hook runs with no current state yet, so the pointer
        // is tested before it is used.
        m_Log.push_back(hook + " " + std::to_string(stateID) + " (cur " +
                        (current ? std::to_string(current->State()) : std::string("none")) + ")");
    }

    std::vector<std::string>& m_Log;
};

constexpr int kGo = 10;
constexpr int kBack = 11;

// A machine with states 1 and 2; transition kGo leads from 1 to 2, kBack from 2 to 1.
class FSMSystemTest : public testing::Test {
protected:
    void SetUp() override {
        m_One->AddTransition(kGo, 2);
        m_Two->AddTransition(kBack, 1);
        m_Fsm.AddState(m_One);
        m_Fsm.AddState(m_Two);
    }

    std::shared_ptr<RecordingState> MakeState(int id) { return std::make_shared<RecordingState>(m_Fsm, id, m_Log); }
    // 0 can stand for no state because transitions refuse it as a target id and GetOutputState
    // returns it for an unmapped transition.
    int CurrentId() const { return m_Fsm.CurrentState() ? m_Fsm.CurrentState()->State() : 0; }
    // Taking the lines also empties the log, so the next check sees only the hooks that ran after
    // this call.
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }

    // The order of these members matters: MakeState binds m_Log and m_Fsm, so both must be
    // constructed before m_One and m_Two are initialised.
    std::vector<std::string> m_Log;
    FSMSystem m_Fsm;
    std::shared_ptr<RecordingState> m_One = MakeState(1);
    std::shared_ptr<RecordingState> m_Two = MakeState(2);
};

TEST_F(FSMSystemTest, TransitionTableMapsAndForgets) {
    LogCapture log;
    EXPECT_EQ(m_One->GetOutputState(kGo), 2);
    EXPECT_EQ(m_One->GetOutputState(kBack), 0);

    // The first mapping wins: kGo keeps leading to 2, and the new target 3 is dropped with an
    // error.
    m_One->AddTransition(kGo, 3);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"State:1 is already has transition:10"});
    EXPECT_EQ(m_One->GetOutputState(kGo), 2);

    m_One->DeleteTransition(kGo);
    EXPECT_EQ(m_One->GetOutputState(kGo), 0);
    m_One->DeleteTransition(kGo);
    EXPECT_EQ(log.Texts(LogType::Warning),
              std::vector<std::string>{"The transition:10 you want to delete is not exist in map"});
}

TEST_F(FSMSystemTest, TransitionWithoutIdIsRefused) {
    const struct {
        int trans;
        // A zero on either side is enough for refusal, as is a zero on both.
        int id;
    } cases[] = {{0, 5}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        LogCapture log;
        m_One->AddTransition(c.trans, c.id);
        EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Transition or stateid is null"});
        EXPECT_EQ(m_One->GetOutputState(c.trans), 0);
    }
}

TEST_F(FSMSystemTest, StateMisuseIsLoggedAndChangesNothing) {
    LogCapture log;
    // Each call logs one line, in this order. Adding tells the same object from another one under
    // the same id, and deleting goes by the object, so a fresh state 1 is reported as not
    // existing.
    m_Fsm.AddState(nullptr);
    m_Fsm.AddState(m_One);
    m_Fsm.AddState(MakeState(1));  // another object under a taken id
    m_Fsm.DeleteState(nullptr);
    m_Fsm.DeleteState(MakeState(1));  // same id, not the object the machine holds
    m_Fsm.DeleteState(MakeState(7));
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{
                                             "The state you want to add is null",
                                             "The state:1 you want to add has already been added.",
                                             "The state:1 you want to add has the id of a state already added.",
                                             "The state you want to delete is null",
                                             "The state:1 you want to delete is not exist.",
                                             "The state:7 you want to delete is not exist.",
                                         }));
    m_Fsm.Start(1);
    EXPECT_EQ(m_Fsm.CurrentState(), m_One);  // the first object under id 1 stayed
}

TEST_F(FSMSystemTest, StartEntersWithoutLeaving) {
    EXPECT_EQ(m_Fsm.CurrentState(), nullptr);
    m_Fsm.Start(1);
    EXPECT_EQ(CurrentId(), 1);
    // State 1 is current here, yet its leaving hook does not run. The entering hook of 2 still
    // sees 1 as current.
    m_Fsm.Start(2);
    EXPECT_EQ(CurrentId(), 2);
    // The state becomes current after its entering hook.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter 1 (cur none)", "enter 2 (cur 1)"}));
}

TEST_F(FSMSystemTest, StartOfUnknownStateKeepsTheCurrentOne) {
    m_Fsm.Start(1);
    // Only the machine forgets state 2; the fixture still holds the object.
    m_Fsm.DeleteState(m_Two);
    TakeLog();
    LogCapture log;
    m_Fsm.Start(2);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"The state 2 is not exist in the fsm"});
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(FSMSystemTest, TransitionLeavesThenEntersTheNewCurrentState) {
    m_Fsm.Start(1);
    TakeLog();
    m_Fsm.PerformTransition(kGo);
    EXPECT_EQ(CurrentId(), 2);
    // Unlike with Start, the current state changes between the two hooks, so entering already sees
    // 2 as current.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"leave 1 (cur 1)", "enter 2 (cur 2)"}));
}

TEST_F(FSMSystemTest, UnmappedTransitionChangesNothingSilently) {
    m_Fsm.Start(1);
    TakeLog();
    LogCapture log;
    // State 1 has no mapping for kBack. That is an ordinary outcome rather than an error, so
    // nothing is logged.
    m_Fsm.PerformTransition(kBack);
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FSMSystemTest, RefusedTransitionsKeepTheCurrentState) {
    // The table accepts a target the machine does not know; that is noticed only when the
    // transition is performed, and before the leaving hook of state 1 runs.
    m_One->AddTransition(kBack, 9);  // 9 names no state of the machine
    m_Fsm.Start(1);
    TakeLog();
    LogCapture log;
    m_Fsm.PerformTransition(0);
    m_Fsm.PerformTransition(kBack);
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{
                                             "NullTransition is not allowed for a real transition.",
                                             "The state 9 is not exist in the fsm",
                                         }));
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_TRUE(TakeLog().empty());  // no state was left or entered
}

TEST_F(FSMSystemTest, TransitionBeforeStartIsLogged) {
    LogCapture log;
    m_Fsm.PerformTransition(kGo);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"The fsm has no current state for the transition:10"});
    EXPECT_EQ(m_Fsm.CurrentState(), nullptr);
}

TEST_F(FSMSystemTest, UpdateActsThenReasons) {
    m_Fsm.Update();  // no current state: nothing
    EXPECT_TRUE(TakeLog().empty());
    m_Fsm.Start(1);
    TakeLog();
    m_Fsm.Update();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"act 1 (cur 1)", "reason 1 (cur 1)"}));
}

TEST_F(FSMSystemTest, ReasonRunsOnTheStateActMovedTo) {
    // Update looks up the current state again after Act, so Reason goes to state 2 and state 1
    // never gets its own in this step.
    m_One->onAct = [](FSMSystem& fsm) { fsm.PerformTransition(kGo); };
    m_Fsm.Start(1);
    TakeLog();
    m_Fsm.Update();
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"act 1 (cur 1)", "leave 1 (cur 1)", "enter 2 (cur 2)", "reason 2 (cur 2)"}));
}

TEST_F(FSMSystemTest, StateDeletedWhileActingStaysAliveToTheEndOfItsStep) {
    // The machine holds the only reference to state 1 once the test lets go.
    m_One->onAct = [one = std::weak_ptr<FSMState>(m_One)](FSMSystem& fsm) {
        // The callback holds a weak_ptr because a shared one, stored inside the state itself,
        // would keep the state alive for good. The pointer from lock() lasts only for this call.
        fsm.DeleteState(one.lock());
        // The deleted state is still current, so its table still leads to 2 and its leaving hook
        // still runs.
        fsm.PerformTransition(kGo);
    };
    m_Fsm.Start(1);
    std::weak_ptr<FSMState> watch = m_One;
    m_One.reset();
    TakeLog();
    m_Fsm.Update();
    EXPECT_EQ(CurrentId(), 2);
    // Once Update has returned, nothing holds state 1 any more, so it was kept for the step and no
    // longer.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"act 1 (cur 1)", "leave 1 (cur 1)", "enter 2 (cur 2)", "reason 2 (cur 2)"}));
}

}  // namespace
}  // namespace VadevFramework
