#include "ScriptLine.h"

#include <charconv>

namespace NimboHost {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimmedFront(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error) {
    error.clear();
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = TrimmedFront(text);
    if (text.empty() || text.front() == '#') return std::nullopt;

    ScriptLine line;
    if (text.front() == '+') {
        text.remove_prefix(1);
        auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), line.delayFrames);
        if (status != std::errc() || line.delayFrames < 0 || (end != text.data() + text.size() && !IsBlank(*end))) {
            error = "a delay is \"+\" and a whole number of frames, then a blank";
            return std::nullopt;
        }
        text = TrimmedFront(text.substr(static_cast<size_t>(end - text.data())));
    }
    line.message = std::string(text);
    return line;
}

}  // namespace NimboHost
