#pragma once

#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "DataFolderLock.h"
#include "HostOptions.h"

namespace NimboHost {

class HostMediaPlayers;
class HostSounds;
class ScriptPlayer;
class ScriptReader;

// The engine's host process: takes the signals (HostSignals) before
// anything else, prepares the app's folders and locks the data folder (a
// second host on it exits with status 1), runs as the Android platform with
// the simulated Android side as the phone, starts the usage-analytics SDK,
// calls the program entry as the engine's load-time hook, builds the start
// scene (StartScene), then drives the frame loop, either in real time at the
// target frame rate or for a fixed number of frames as fast as possible.
// Before each frame it delivers the script lines that are due (standard
// input or --script FILE, docs/HOST_SCRIPT.md) through the Android side's
// Java thread; every call into the Android side and every usage report is
// printed to `output` as one JSON line. SIGINT, SIGTERM, SIGHUP, an output
// that can no longer be written and an input that fails to read end the
// loop; the quit event is delivered, the preferences saved and the scene
// torn down before Run returns. SIGTSTP (Ctrl-Z) delivers focus loss and
// pause, stops the process, and on continue delivers resume and focus.
class Host {
public:
    explicit Host(HostOptions options, std::ostream& output = std::cout)
        : m_Options(std::move(options)), m_Output(output) {}

    // Runs until the frames are done, a signal arrives or the shell quits.
    // Returns the process exit code: 0, or 1 when the run could not start,
    // its input failed to read or the quit save failed.
    int Run();

private:
    // Makes the data folder (owner-only) and takes its lock into `lock`.
    bool PrepareFolders(std::optional<DataFolderLock>& lock);
    std::unique_ptr<ScriptReader> OpenScript();
    // After each frame, the media players and the sounds report what changed.
    void RunFrames(long frames, ScriptPlayer& player, HostMediaPlayers& mediaPlayers, HostSounds& sounds);
    void RunRealTime(ScriptPlayer& player, HostMediaPlayers& mediaPlayers, HostSounds& sounds);
    void SuspendIfAsked();
    void Print(const std::string& line);

    HostOptions m_Options;
    std::ostream& m_Output;
    std::mutex m_OutputLock;
    bool m_OutputLost = false;  // guarded by m_OutputLock
    bool m_WaitForInput = false;
};

}  // namespace NimboHost
