#pragma once

#include "shell/entry/IEntry.h"

namespace Nimbo {

// The start entry on the phone. With the guided tour switched on in the
// app configuration and not yet finished, the tour starts from its
// beginning (the tour registers the home handling at its end). Otherwise the
// home handling is registered and the Android side is asked for a start
// scene: none shows the home, a text is dispatched as a native message; a
// text that dispatches nothing (not JSON, no known type, a failed message)
// shows the home too, so that the wearer never starts on an empty scene.
// Without a guide module the tour cannot run and the home road is taken.
// Stateless; main thread only; nothing is caught but the dispatch's own.
class LauncherEntry : public IEntry {
public:
    void Entry() override;

    // Clears and starts the tour when it is switched on and not finished;
    // false (nothing done) otherwise. Both start entries decide by it.
    static bool StartGuideIfDue();
};

}  // namespace Nimbo
