#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Makes text that came from a file or a peer safe to put in a log line: it
// cannot break the line, move a terminal's cursor or leave invalid UTF-8 in
// the log. Valid UTF-8 stays as it is, except that control characters (C0,
// DEL and C1) and bytes that are not valid UTF-8 are written as \xNN, tab,
// line feed and carriage return as \t, \n and \r, and a backslash as \\.
// Words from outside that can be of any length (words said, package names)
// go through Bounded, which also cuts them. Stateless; any thread.
class LogText {
public:
    LogText() = delete;

    // The most of a text Bounded keeps, in bytes.
    static constexpr std::size_t kMaxBytes = 256;

    static std::string Escaped(std::string_view text);
    // Escaped, and past kMaxBytes cut at the start of a character, followed
    // by "… (N bytes)" with the whole text's length.
    static std::string Bounded(std::string_view text);
};

}  // namespace Engine
