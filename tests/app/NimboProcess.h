#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace NimboTest {

// The built `nimbo` program run in a process of its own, for what only a
// real process shows: signals, a closed output, its exit status. Its
// standard input and output are pipes held here, its standard error goes to
// a file. It runs in a process group of its own, so that a stop signal
// stops it. Every wait is bounded by kWait and polls; none is timed. The
// destructor kills a process that is still running.
class NimboProcess {
public:
    static constexpr std::chrono::seconds kWait{30};

    NimboProcess(const std::vector<std::string>& args, const std::string& errorFile);
    ~NimboProcess();
    NimboProcess(const NimboProcess&) = delete;
    NimboProcess& operator=(const NimboProcess&) = delete;

    pid_t Pid() const { return m_Pid; }
    void Signal(int signal) const;
    // Waits until a signal sent to the process has reached it: taken, or
    // held blocked for its main thread to take. (Two of a kind that wait
    // are one, and a SIGCONT discards a stop signal that waits.)
    bool WaitUntilReceived(int signal) const;
    // Whether the process has a handler for `signal`, from /proc.
    bool Catches(int signal) const;

    void Write(const std::string& text);
    void CloseInput();
    // Reads the output until `text` appears after what an earlier call found.
    bool ReadUntil(const std::string& text);
    // Reads the output until the process closes it; all that it wrote.
    const std::string& ReadAll();
    // Closes the reading end of the output pipe: the next write fails.
    void CloseOutput();
    // Lets the output pipe fill up: true once the process's main thread is
    // blocked writing to it.
    bool WaitForBlockedOutput() const;

    // The waitpid status once it has ended.
    std::optional<int> WaitForExit();
    bool WaitForStop();
    // Polls `done` until it holds.
    template <class F>
    static bool WaitUntil(F done) {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!done())
            if (!PollPause(deadline)) return false;
        return true;
    }

private:
    static bool PollPause(std::chrono::steady_clock::time_point deadline);

    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Output = -1;
    std::string m_Read;
    size_t m_Found = 0;
    bool m_Ended = false;
};

}  // namespace NimboTest
