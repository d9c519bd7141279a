/*
 * Maintains a state's transition table, which the machine queries through GetOutputState when it
 * performs a transition.
 */
#include "framework/fsm/FSMState.h"

#include <string>

#include "engine/core/Debug.h"

namespace VadevFramework {

using Engine::Debug;

void FSMState::AddTransition(int trans, int id) {
    // 0 is reserved because GetOutputState returns it for an unmapped transition; a stored 0 could
    // not be told apart from that.
    if (trans == 0 || id == 0) {
        Debug::LogError("Transition or stateid is null");
        return;
    }
    // The first target is kept; to redirect a transition, delete it before adding it again.
    if (map.contains(trans)) {
        Debug::LogError("State:" + std::to_string(stateID) + " is already has transition:" + std::to_string(trans));
        return;
    }
    map.emplace(trans, id);
}

void FSMState::DeleteTransition(int trans) {
    if (map.erase(trans) == 0)
        Debug::LogWarning("The transition:" + std::to_string(trans) + " you want to delete is not exist in map");
}

int FSMState::GetOutputState(int trans) const {
    auto found = map.find(trans);
    return found == map.end() ? 0 : found->second;
}

}  // namespace VadevFramework
