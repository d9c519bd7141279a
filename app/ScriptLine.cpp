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
        // from_chars takes a minus sign, and "-0" reads as 0.
        const bool negative = !text.empty() && text.front() == '-';
        auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), line.delayFrames);
        if (negative || status != std::errc() || (end != text.data() + text.size() && !IsBlank(*end))) {
            error = "a delay is \"+\" and a whole number of frames, then a blank";
            return std::nullopt;
        }
        text = TrimmedFront(text.substr(static_cast<size_t>(end - text.data())));
    }
    if (text == "?views") {
        line.kind = ScriptLine::Kind::Views;
        return line;
    }
    if (text == "say" || (text.starts_with("say") && text.size() > 3 && IsBlank(text[3]))) {
        std::string_view words = TrimmedFront(text.substr(3));
        while (!words.empty() && IsBlank(words.back())) words.remove_suffix(1);
        if (words.empty()) {
            error = "a say line is \"say\", a blank and the words said";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::Say;
        line.message = std::string(words);
        return line;
    }
    line.message = std::string(text);
    return line;
}

}  // namespace NimboHost
