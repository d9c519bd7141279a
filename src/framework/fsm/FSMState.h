#pragma once

#include <map>

namespace VadevFramework {

class FSMSystem;

// One state of a table-driven state machine: an integer id (set by the
// derived state; 0 means none) and the table from transition ids to the ids
// of the states they lead to. The derived state does its work in Act and
// decides on transitions in Reason, usually by calling the machine's
// PerformTransition. A state keeps its machine and is used only while that
// machine lives. Main thread only.
class FSMState {
public:
    explicit FSMState(FSMSystem& owner) : fsm(&owner) {}
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    int State() const { return stateID; }

    void AddTransition(int trans, int id);
    void DeleteTransition(int trans);
    // The id of the state `trans` leads to; 0 when it is not mapped.
    int GetOutputState(int trans) const;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    // The state's work for one step.
    virtual void Act() = 0;
    // Decides whether to perform a transition.
    virtual void Reason() = 0;

protected:
    int stateID = 0;
    FSMSystem* fsm;
    std::map<int, int> map;
};

}  // namespace VadevFramework
