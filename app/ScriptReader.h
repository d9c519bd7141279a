#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace NimboHost {

// Reads the lines of a script on a thread of its own, so that the frame
// loop never blocks on its input unless it asks to. The stream is either
// owned (a file) or borrowed for the life of the process (standard input).
// If the input is still blocked when the reader goes away, its thread is
// left to end with the process; it touches only state it shares.
class ScriptReader {
public:
    explicit ScriptReader(std::unique_ptr<std::istream> owned);
    explicit ScriptReader(std::istream& borrowed);
    ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    // The next line; with `wait`, blocks until there is one, the input
    // ends or `giveUp` (asked every 50 ms) says so. Nothing at the end of
    // the input, or when no line is ready.
    std::optional<std::string> Next(bool wait, const std::function<bool()>& giveUp = {});

private:
    struct Shared;
    void Start();

    std::shared_ptr<Shared> m_Shared;
};

}  // namespace NimboHost
