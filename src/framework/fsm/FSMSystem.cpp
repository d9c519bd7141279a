/*
 * Runs a set of shared states keyed by id. States are added first, Start picks one, and Update
 * then steps the current one, whose hooks may call PerformTransition in the middle of a step. For
 * that reason the methods hold their own shared pointers to the states they are calling.
 */
#include "framework/fsm/FSMSystem.h"

#include <string>

#include "engine/core/Debug.h"

namespace VadevFramework {

using Engine::Debug;

namespace {

void LogMissingState(int id) { Debug::LogError("The state " + std::to_string(id) + " is not exist in the fsm"); }

}  // namespace

void FSMSystem::AddState(const std::shared_ptr<FSMState>& state) {
    if (!state) {
        Debug::LogError("The state you want to add is null");
        return;
    }
    const std::string id = std::to_string(state->State());
    // The id is read once, here, so a state must have set its stateID before it is added. emplace
    // leaves an existing entry untouched, so a clash never replaces a state.
    auto [at, added] = states.emplace(state->State(), state);
    if (added) return;
    if (at->second == state)
        Debug::LogError("The state:" + id + " you want to add has already been added.");
    else
        Debug::LogError("The state:" + id + " you want to add has the id of a state already added.");
}

void FSMSystem::DeleteState(const std::shared_ptr<FSMState>& state) {
    if (!state) {
        Debug::LogError("The state you want to delete is null");
        return;
    }
    auto found = states.find(state->State());
    // Compares the object as well as the id, so a different state that happens to share the id is
    // not removed by mistake.
    if (found == states.end() || found->second != state) {
        Debug::LogError("The state:" + std::to_string(state->State()) + " you want to delete is not exist.");
        return;
    }
    states.erase(found);
}

void FSMSystem::Start(int id) {
    auto found = states.find(id);
    if (found == states.end()) {
        LogMissingState(id);
        return;
    }
    std::shared_ptr<FSMState> entering = found->second;
    entering->DoBeforeEntering();
    // Assigned after the hook, so during DoBeforeEntering CurrentState() still gives the earlier
    // state, or null on the first Start.
    currentState = std::move(entering);
}

void FSMSystem::PerformTransition(int trans) {
    if (trans == 0) {
        Debug::LogError("NullTransition is not allowed for a real transition.");
        return;
    }
    if (!currentState) {
        Debug::LogError("The fsm has no current state for the transition:" + std::to_string(trans));
        return;
    }
    const int id = currentState->GetOutputState(trans);
    // An unmapped transition is ignored without a message, unlike a mapped target that the machine
    // doesn't hold.
    if (id == 0) return;
    auto found = states.find(id);
    if (found == states.end()) {
        LogMissingState(id);
        return;
    }
    // Both stay alive through the hooks, whatever the hooks delete.
    std::shared_ptr<FSMState> leaving = currentState;
    std::shared_ptr<FSMState> entering = found->second;
    leaving->DoBeforeLeaving();
    // Switched between the two hooks, so each hook sees its own state as the current one. A
    // transition performed inside DoBeforeEntering therefore starts from the new state.
    currentState = entering;
    entering->DoBeforeEntering();
}

void FSMSystem::Update() {
    if (!currentState) return;
    // Act may perform a transition that drops the machine's pointer to this state; the local copy
    // keeps it alive until Act returns.
    std::shared_ptr<FSMState> acting = currentState;
    acting->Act();
    // Read again after Act: if Act moved from state 1 to state 2, Reason runs on 2 in this step,
    // and 2 first acts in the next Update.
    std::shared_ptr<FSMState> reasoning = currentState;
    reasoning->Reason();
}

}  // namespace VadevFramework
