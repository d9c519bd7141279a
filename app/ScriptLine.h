#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NimboHost {

// One line of a host script (docs/HOST_SCRIPT.md), optionally after a delay
// in frames: a message text of the Android side, a delay alone, "?views"
// (print where the view manager stands) or "say WORDS" (the wearer speaks
// to the offline recogniser).
struct ScriptLine {
    enum class Kind { Message, Views, Say };

    long delayFrames = 0;  // frames to run after the previous line before this one
    std::string message;   // the message, or the words said; empty for a delay alone
    Kind kind = Kind::Message;

    bool operator==(const ScriptLine&) const = default;
};

// Reads one line: "+N " before the rest is the delay. Nothing for a blank
// line or a comment ("#"); nothing with `error` set for a bad delay or a
// "say" without words. A message text is taken as it is: the shell judges it.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error);

}  // namespace NimboHost
