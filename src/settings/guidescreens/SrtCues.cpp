/*
 * Turns subtitle text into timed cues and finds the one for a playback position. ReadSrtCues goes
 * line by line and keeps one cue open until a blank line or the end of the text stores it.
 * SrtCueAt then searches the finished list.
 */
#include "settings/guidescreens/SrtCues.h"

#include <charconv>
#include <optional>

namespace Nimbo {
namespace {

// "HH:MM:SS,mmm" (a dot also separates the milliseconds).
std::optional<std::int64_t> ReadSrtTime(std::string_view text) {
    std::int64_t parts[4] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || parts[i] < 0) return std::nullopt;
        at = next;
        if (i < 3) {
            const char separator = i < 2 ? ':' : ',';
            if (at == end || (*at != separator && !(i == 2 && *at == '.'))) return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    // "00:01:02,500" gives ((0 * 60 + 1) * 60 + 2) * 1000 + 500 = 62500.
    return ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000 + parts[3];
}

std::string_view Trim(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

std::optional<SrtCue> ReadTimeLine(std::string_view line) {
    const size_t arrow = line.find("-->");
    if (arrow == std::string_view::npos) return std::nullopt;
    auto start = ReadSrtTime(Trim(line.substr(0, arrow)));
    auto end = ReadSrtTime(Trim(line.substr(arrow + 3)));
    if (!start || !end) return std::nullopt;
    return SrtCue{*start, *end, {}};
}

}  // namespace

std::vector<SrtCue> ReadSrtCues(std::string_view text) {
    // With the byte order mark left in, a blank first line would count as a number line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<SrtCue> cues;
    std::optional<SrtCue> cue;
    bool afterNumber = false;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view line = Trim(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.empty()) {
            // A moved-from optional still holds a value, so the reset below is what lets the next
            // block start.
            if (cue) cues.push_back(std::move(*cue));
            cue.reset();
            afterNumber = false;
        } else if (cue) {
            if (!cue->text.empty()) cue->text += '\n';
            cue->text += line;
        } else if (!afterNumber) {
            afterNumber = true;
        } else {
            cue = ReadTimeLine(line);
            // If the time line did not read, the next non-blank line counts as a number line
            // again.
            afterNumber = cue.has_value();
        }
    }
    if (cue) cues.push_back(std::move(*cue));
    return cues;
}

const std::string& SrtCueAt(const std::vector<SrtCue>& cues, std::int64_t positionMs) {
    static const std::string s_None;
    // The end is exclusive: a cue from 1000 to 2000 shows at 1999 but not at 2000. Where cues
    // overlap, the earlier in the list wins.
    for (const SrtCue& cue : cues)
        if (positionMs >= cue.startMs && positionMs < cue.endMs) return cue.text;
    return s_None;
}

}  // namespace Nimbo
