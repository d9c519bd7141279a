#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NimboHost {

// One line of a host script (docs/HOST_SCRIPT.md): a message text of the
// Android side, optionally after a delay in frames, or a delay alone.
struct ScriptLine {
    long delayFrames = 0;  // frames to run after the previous line before this one
    std::string message;   // empty for a delay alone

    bool operator==(const ScriptLine&) const = default;
};

// Reads one line: "+N " before the message is the delay. Nothing for a
// blank line or a comment ("#"); nothing with `error` set for a bad delay.
// The message text is taken as it is: the shell judges it.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error);

}  // namespace NimboHost
