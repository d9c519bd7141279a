#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "shell/message/MessageEnumRule.h"

namespace NimboHost {

// Reads the lines of a script on a thread of its own, so that the frame
// loop never blocks on its input unless it asks to. The stream is either
// owned (a file) or borrowed for the life of the process (standard input).
// If the input is still blocked when the reader goes away, its thread is
// left to end with the process; it touches only state it shares.
//
// A line is bounded while it is read: one longer than kMaxLineBytes is read
// to its end without being kept and handed on as over-long, and the line
// after it is read as usual. At most kMaxLinesAhead lines wait to be taken:
// with that many read ahead, the thread waits until Next takes one. A read
// that fails ends the input like its end does, and Failure tells why.
class ScriptReader {
public:
    // Room for the longest message the shell takes, and a delay before it.
    static constexpr std::size_t kMaxLineBytes = Nimbo::MessageEnumRule::kMaxMessageBytes + 64;
    // Lines read and not yet taken, at most (64 MiB of the longest lines).
    static constexpr std::size_t kMaxLinesAhead = 64;

    struct Line {
        std::string text;       // empty when over-long
        bool overLong = false;  // longer than kMaxLineBytes; skipped
    };

    explicit ScriptReader(std::unique_ptr<std::istream> owned);
    explicit ScriptReader(std::istream& borrowed);
    ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    // The next line; with `wait`, blocks until there is one, the input
    // ends or `giveUp` (asked every 50 ms) says so. Nothing at the end of
    // the input, or when no line is ready.
    std::optional<Line> Next(bool wait, const std::function<bool()>& giveUp = {});
    // Once the input has ended: why it could not be read, or nothing when it
    // simply ended. Nothing while it is still being read.
    std::optional<std::string> Failure() const;

private:
    struct Shared;
    void Start();

    std::shared_ptr<Shared> m_Shared;
};

}  // namespace NimboHost
