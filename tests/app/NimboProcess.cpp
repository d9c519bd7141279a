/*
 * Runs the program at NIMBO_BINARY as a child process and lets a test drive it through pipes,
 * signals and its exit status. The constructor forks and keeps one end of each pipe; writing feeds
 * the child's standard input, while both reading methods collect its standard output in one shared
 * buffer. Signal state and blocked writes are observed through /proc, so this relies on Linux.
 * Once a wait has reaped the child, m_Ended keeps the destructor from killing and waiting for that
 * pid again.
 */
#include "NimboProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace NimboTest {

NimboProcess::NimboProcess(const std::vector<std::string>& args, const std::string& errorFile) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the child from holding the parent's pipe ends, which would hide end of
    // file on its input. The dup2 copies lack the flag and survive execv.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("NimboProcess: no pipes");
    const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Everything the child needs is made before the fork: after it, only
    // async-signal-safe calls.
    std::vector<std::string> words{NIMBO_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into words, which must not change or go away before execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    m_Pid = ::fork();
    if (m_Pid == 0) {
        ::setpgid(0, 0);
        // A blocked mask and ignored signals survive execv, so both are reset for the child.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        // If the error file could not be opened, the child keeps the inherited standard error.
        if (errors >= 0) ::dup2(errors, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    if (errors >= 0) ::close(errors);
    m_Input = input[1];
    m_Output = output[0];
}

NimboProcess::~NimboProcess() {
    if (!m_Ended && m_Pid > 0) {
        ::kill(m_Pid, SIGKILL);
        ::waitpid(m_Pid, nullptr, 0);
    }
    CloseInput();
    CloseOutput();
}

namespace {

// Whether `signal` is in the mask of the /proc/PID/status line that starts with `field`.
bool InStatusMask(pid_t pid, const std::string& field, int signal) {
    // Signal n is bit n-1 of the hexadecimal mask: for SIGTERM (15), 4000 shifted right by 14
    // gives 1.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0)
            return (std::stoull(line.substr(field.size()), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

}  // namespace

void NimboProcess::Signal(int signal) const { ::kill(m_Pid, signal); }

bool NimboProcess::WaitUntilReceived(int signal) const {
    return WaitUntil([&] {
        const bool waits = InStatusMask(m_Pid, "ShdPnd:", signal) || InStatusMask(m_Pid, "SigPnd:", signal);
        // A signal that is pending but blocked counts as received, since it stays pending until
        // unblocked.
        return !waits || InStatusMask(m_Pid, "SigBlk:", signal);
    });
}

bool NimboProcess::Catches(int signal) const { return InStatusMask(m_Pid, "SigCgt:", signal); }

void NimboProcess::Write(const std::string& text) {
    // A pipe may accept only part of the text, so the loop continues from the first unwritten
    // byte.
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(m_Input, text.data() + written, text.size() - written);
        if (count < 0) throw std::runtime_error("NimboProcess: cannot write its input");
        written += static_cast<size_t>(count);
    }
}

void NimboProcess::CloseInput() {
    if (m_Input >= 0) ::close(m_Input);
    // The -1 makes a repeated close harmless, including the destructor's, as the number may by
    // then belong to another descriptor.
    m_Input = -1;
}

void NimboProcess::CloseOutput() {
    if (m_Output >= 0) ::close(m_Output);
    m_Output = -1;
}

bool NimboProcess::ReadUntil(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (true) {
        // Searching before polling finds text already buffered. The search starts after the
        // previous match, so successive calls match in output order, and text split across reads
        // is still found.
        if (const size_t at = m_Read.find(text, m_Found); at != std::string::npos) {
            m_Found = at + text.size();
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_Output < 0) return false;
        pollfd ready{m_Output, POLLIN, 0};
        // A timeout or an interrupted poll returns to the deadline check above.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char block[4096];
        const ssize_t count = ::read(m_Output, block, sizeof block);
        if (count <= 0) return false;
        m_Read.append(block, static_cast<size_t>(count));
    }
}

const std::string& NimboProcess::ReadAll() {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (m_Output >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{m_Output, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char block[4096];
        const ssize_t count = ::read(m_Output, block, sizeof block);
        if (count <= 0) break;
        m_Read.append(block, static_cast<size_t>(count));
    }
    // Holds all output since the start, including what ReadUntil matched, and may be partial if
    // the deadline passed.
    return m_Read;
}

bool NimboProcess::WaitForBlockedOutput() const {
    // Seen twice in a row in the same write to standard output, with the
    // pipe holding as much as before: nobody reads it, so that write waits.
    const std::string syscall = "/proc/" + std::to_string(m_Pid) + "/syscall";
    const std::string writingOutput = std::to_string(SYS_write) + " 0x1 ";
    std::string before;
    // No real byte count is -1, so the first sample can't pass as a repeat.
    int heldBefore = -1;
    return WaitUntil([&] {
        std::string now;
        std::getline(std::ifstream(syscall), now);
        int held = 0;
        ::ioctl(m_Output, FIONREAD, &held);
        const bool same = now.rfind(writingOutput, 0) == 0 && now == before && held == heldBefore;
        before = now;
        heldBefore = held;
        return same;
    });
}

std::optional<int> NimboProcess::WaitForExit() {
    int status = 0;
    if (!WaitUntil([&] { return ::waitpid(m_Pid, &status, WNOHANG) == m_Pid; })) return std::nullopt;
    m_Ended = true;
    // This is the raw wait status: an exit code of 127, used when execv fails, arrives as 0x7f00.
    return status;
}

bool NimboProcess::WaitForStop() {
    int status = 0;
    const bool changed = WaitUntil([&] { return ::waitpid(m_Pid, &status, WNOHANG | WUNTRACED) == m_Pid; });
    // WUNTRACED reports stops as well as endings; an ending seen here has reaped the child.
    if (changed && !WIFSTOPPED(status)) m_Ended = true;
    return changed && WIFSTOPPED(status);
}

bool NimboProcess::PollPause(std::chrono::steady_clock::time_point deadline) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

}  // namespace NimboTest
