#pragma once

#include <map>
#include <memory>

#include "framework/fsm/FSMState.h"

namespace VadevFramework {

// A finite-state machine: its states by id and the current one. It has no
// current state until Start; from then on it always has one. The owner
// drives it with Update (for example once per frame) and, from the states'
// Reason or from outside, with PerformTransition. States are shared: a state
// deleted from the machine while it is current stays current until the next
// transition. Misuse is logged and leaves the machine unchanged.
// Main thread only.
class FSMSystem {
public:
    FSMSystem() = default;
    virtual ~FSMSystem() = default;
    FSMSystem(const FSMSystem&) = delete;
    FSMSystem& operator=(const FSMSystem&) = delete;

    const std::shared_ptr<FSMState>& CurrentState() const { return currentState; }

    void AddState(const std::shared_ptr<FSMState>& state);
    void DeleteState(const std::shared_ptr<FSMState>& state);
    // Enters the state with this id without leaving the current one.
    void Start(int id);
    // Leaves the current state for the target of `trans`. A target that
    // names no state of the machine is refused with an error line.
    virtual void PerformTransition(int trans);
    // Act, then Reason of the state that is current after Act.
    void Update();

protected:
    std::map<int, std::shared_ptr<FSMState>> states;
    std::shared_ptr<FSMState> currentState;
};

}  // namespace VadevFramework
