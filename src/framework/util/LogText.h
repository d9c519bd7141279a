#pragma once

#include <string>
#include <string_view>

namespace VadevFramework {

// Makes text that came from a file or a peer safe to put in a log line: it
// cannot break the line, move a terminal's cursor or leave invalid UTF-8 in
// the log. Valid UTF-8 stays as it is, except that control characters (C0,
// DEL and C1) and bytes that are not valid UTF-8 are written as \xNN, tab,
// line feed and carriage return as \t, \n and \r, and a backslash as \\.
class LogText {
public:
    LogText() = delete;

    static std::string Escaped(std::string_view text);
};

}  // namespace VadevFramework
