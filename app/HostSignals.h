#pragma once

namespace NimboHost {

// The host's answers to signals, for one Host::Run at a time (handlers and
// the main thread's signal mask are the process's). Install is the first
// thing a run does, so that no signal meets its default action while the
// host starts; Restore puts the defaults back at the end. Install runs on
// the main thread before any other thread of the run starts.
//
// - SIGINT, SIGTERM and SIGHUP ask for the quit. One that comes while the
//   quit is already asked for ends the process at once, by that signal's
//   default action (a second Ctrl-C does not wait for a slow quit).
// - SIGPIPE is ignored: a write to a closed standard output fails instead,
//   and the host asks for the quit itself (AskQuit).
// - SIGTSTP (Ctrl-Z) is kept blocked in the main thread and in every thread
//   started after Install (they inherit the mask), so it waits, pending,
//   until the main thread looks for it between frames (SuspendPending),
//   tells the shell, and takes it with StopForSuspend. A SIGCONT that comes
//   first discards the waiting SIGTSTP, as the kernel does for every
//   pending stop, so a Ctrl-Z and `fg` within one frame leave the host
//   running instead of stopped for good.
class HostSignals {
public:
    HostSignals() = delete;

    static void Install();
    static void Restore();

    static bool QuitAsked();
    static void AskQuit();

    // True when a SIGTSTP waits to be taken.
    static bool SuspendPending();
    // Stops the process for the SIGTSTP that waits, if a SIGCONT has not
    // discarded it meanwhile, and returns once the process is continued (at
    // once when it was not stopped).
    static void StopForSuspend();
};

}  // namespace NimboHost
