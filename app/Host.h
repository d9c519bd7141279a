#pragma once

#include "HostOptions.h"

namespace NimboHost {

// The engine's host process: prepares the app's folders, calls the program
// entry as the engine's load-time hook, then drives the frame loop, either in
// real time at the target frame rate or for a fixed number of frames as fast
// as possible. SIGINT and SIGTERM end the loop; the quit event is delivered
// and the scene torn down before Run returns. SIGTSTP (Ctrl-Z) delivers focus
// loss and pause, stops the process, and on continue delivers resume and focus.
class Host {
public:
    explicit Host(HostOptions options) : m_Options(std::move(options)) {}

    // Runs until the frames are done, a signal arrives or the shell quits.
    // Returns the process exit code.
    int Run();

private:
    bool PrepareFolders();
    void RunFrames(long frames);
    void RunRealTime();
    void SuspendIfAsked();

    HostOptions m_Options;
};

}  // namespace NimboHost
