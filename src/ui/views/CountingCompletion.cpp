/*
 * Counts reports in a state shared by all copies of the returned action, so each operation can
 * hold its own copy.
 */
#include "ui/views/CountingCompletion.h"

#include <memory>

namespace VadevFramework {

Action CountingCompletion::Make(int count, Action callback) {
    if (count <= 0) {
        if (callback) callback();
        return [] {};
    }
    struct State {
        int remaining;
        Action callback;
    };
    auto state = std::make_shared<State>(State{count, std::move(callback)});
    return [state] {
        // The zero test comes first, so late reports neither lower the count nor run anything.
        if (state->remaining <= 0 || --state->remaining > 0) return;
        Action run = std::move(state->callback);
        // Emptied before the call, so a report made from inside the callback finds nothing left to
        // run.
        state->callback = nullptr;
        if (run) run();
    };
}

}  // namespace VadevFramework
