#include "HostSignals.h"

#include <pthread.h>
#include <atomic>
#include <csignal>

namespace NimboHost {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> s_QuitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

extern "C" void OnQuitSignal(int signal) {
    if (!s_QuitAsked.exchange(true)) return;
    // The quit was under way: end now. The signal is blocked while its
    // handler runs, so it is taken, with its default action, on return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;  // the script reader's blocking read goes on
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

sigset_t SuspendSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    return set;
}

}  // namespace

void HostSignals::Install() {
    s_QuitAsked = false;
    for (int signal : kQuitSignals) SetAction(signal, OnQuitSignal);
    SetAction(SIGPIPE, SIG_IGN);
    SetAction(SIGTSTP, SIG_DFL);
    const sigset_t suspend = SuspendSet();
    pthread_sigmask(SIG_BLOCK, &suspend, nullptr);
}

void HostSignals::Restore() {
    for (int signal : kQuitSignals) SetAction(signal, SIG_DFL);
    SetAction(SIGPIPE, SIG_DFL);
    // Ignoring a signal discards it when it waits: a Ctrl-Z that came during
    // the quit does not stop the process on the way out.
    SetAction(SIGTSTP, SIG_IGN);
    const sigset_t suspend = SuspendSet();
    pthread_sigmask(SIG_UNBLOCK, &suspend, nullptr);
    SetAction(SIGTSTP, SIG_DFL);
}

bool HostSignals::QuitAsked() { return s_QuitAsked; }

void HostSignals::AskQuit() { s_QuitAsked = true; }

bool HostSignals::SuspendPending() {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return sigismember(&pending, SIGTSTP) == 1;
}

void HostSignals::StopForSuspend() {
    // Unblocked, a SIGTSTP that still waits takes its default action here
    // and stops the process; the call returns once it is continued.
    const sigset_t suspend = SuspendSet();
    pthread_sigmask(SIG_UNBLOCK, &suspend, nullptr);
    pthread_sigmask(SIG_BLOCK, &suspend, nullptr);
}

}  // namespace NimboHost
