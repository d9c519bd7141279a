/*
 * Turns SubRip and SSA/ASS texts into lists of timed cues in file order. The SubRip path trims the
 * text, drops brace groups, splits it into lines and walks them with a counter that tells the
 * number line, the time line and the text lines apart. The SSA path cuts the text at its markers,
 * takes the times from the comma-separated fields and the text from behind the ninth comma. The
 * split pieces are views into their source, so that source has to outlive them. One malformed part
 * ends the whole load with an error, and the cues read until then are dropped.
 */
#include "media/subtitles/MedisSubtitles.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "media/subtitles/TextReplace.h"

namespace Nimbo {

namespace {

constexpr size_t kSubtitleListRoom = 256;

bool SubtitleIsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view SubtitleTrim(std::string_view text) {
    while (!text.empty() && SubtitleIsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && SubtitleIsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Drops every group from "{" to the nearest following "}" on the same line.
std::string SubtitleDropBraceGroups(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            // The search also stops at a line feed, so an unclosed brace cannot swallow the next
            // line; it stays as text. "{x}Hi{" becomes "Hi{".
            const size_t close = text.find_first_of("}\n", i + 1);
            if (close != std::string_view::npos && text[close] == '}') {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Splits at every occurrence of any of the separators, keeping empty pieces.
std::vector<std::string_view> SubtitleSplit(std::string_view text, std::initializer_list<std::string_view> separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t matched = 0;
        for (const std::string_view separator : separators) {
            // The separators are tried in the order given and the first match wins, so one that
            // begins another must come after it.
            if (text.substr(i, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        }
        if (matched == 0) {
            ++i;
            continue;
        }
        pieces.push_back(text.substr(start, i - start));
        i += matched;
        start = i;
    }
    // The rest is added even when empty, so the result has at least one piece: "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

// A whole number with optional white space around it and an optional sign.
Engine::ErrorOr<int64_t> SubtitleParseWhole(std::string_view piece) {
    std::string_view digits = SubtitleTrim(piece);
    // std::from_chars takes a minus sign but neither a plus sign nor leading white space, so both
    // are removed first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the parse to reach the end refuses "12x", and a number too large for 32 bits is an
    // error instead of wrapping.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return Engine::Error{"the SubRip time part \"" + std::string(piece) + "\" is not a whole number"};
    }
    return int64_t{value};
}

}  // namespace

std::vector<std::string> MedisSubtitles::Helper::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // Two different break characters in a row count as one break, two equal ones as two.
        // "a\r\n\r\nb" gives "a", "" and "b"; the SubRip reader needs that empty line to end a
        // cue.
        const bool pair = i + 1 < text.size() && (c == '\n' ? text[i + 1] == '\r' : text[i + 1] == '\n');
        i += pair ? 2 : 1;
        start = i;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

Engine::ErrorOr<int32_t> MedisSubtitles::Helper::ParseSrtTime(std::string_view piece) {
    // Colon and comma are treated alike. "00:01:02,500" gives four parts and 60000 + 2000 + 500 =
    // 62500; "00:01:02.500" gives three parts and so 0.
    const std::vector<std::string_view> parts = SubtitleSplit(piece, {":", ","});
    if (parts.size() != 4) {
        return 0;
    }
    constexpr int64_t kScale[4] = {3'600'000, 60'000, 1'000, 1};
    int64_t total = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        auto value = SubtitleParseWhole(parts[i]);
        if (!value) {
            return Engine::Error{value.error()};
        }
        total += value.value() * kScale[i];
    }
    return static_cast<int32_t>(total);
}

Engine::ErrorOr<std::optional<std::vector<Subtitle>>> MedisSubtitles::Helper::LoadSubtitlesSRT(std::string_view data) {
    if (data.empty()) {
        return std::optional<std::vector<Subtitle>>();
    }
    // The trim removes empty lines at both ends, so the last cue has no closing empty line.
    // SplitLines returns copies, which is needed because the text without brace groups is a
    // temporary that ends with this statement.
    const std::vector<std::string> lines = SplitLines(SubtitleDropBraceGroups(SubtitleTrim(data)));
    if (lines.size() <= 2) {
        Engine::Debug::LogWarning("MedisSubtitles: the SubRip format is not valid");
        return std::optional<std::vector<Subtitle>>();
    }
    std::vector<Subtitle> cues;
    cues.reserve(kSubtitleListRoom);
    std::optional<Subtitle> cue;
    // k is the line within the current cue: 0 for the number line, 1 for the time line, 2 and up
    // for text. n is the index of the next cue.
    int k = 0;
    int n = 0;
    for (std::string line : lines) {
        ReplaceAll(line, kNewlineToken, "\n");
        if (k == 0) {
            if (line.empty()) {
                continue;  // a further empty line between two cues
            }
            // The number written in the file is not read. n grows together with the list, so index
            // equals the list position, which UpdateSubtitles relies on.
            cue = Subtitle{.index = n, .text = {}};
        } else if (k == 1) {
            std::vector<std::string_view> pieces = SubtitleSplit(line, {" --> "});
            std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
            // With any other count of pieces both times stay 0; IsTime is then false for every t,
            // so the cue is listed but never shown.
            if (pieces.size() == 2) {
                auto start = ParseSrtTime(pieces[0]);
                auto end = ParseSrtTime(pieces[1]);
                if (!start || !end) {
                    return Engine::Error{!start ? start.error() : end.error()};
                }
                cue->timeStartMs = start.value();
                cue->timeEndMs = end.value();
            }
        } else if (!line.empty()) {
            cue->text = k == 2 ? line : cue->text + "\n" + line;
        }
        if (k > 1 && line.empty()) {
            cues.push_back(std::move(*cue));
            cue.reset();
            ++n;
            k = 0;
        } else {
            ++k;
        }
    }
    // The last cue is still open here, since the trimmed text does not end in an empty line.
    if (cue) {
        cues.push_back(std::move(*cue));
    }
    return std::optional<std::vector<Subtitle>>(std::move(cues));
}

std::optional<int32_t> MedisSubtitles::Helper::ParseAssTime(std::string_view field) {
    const std::string_view text = SubtitleTrim(field);
    const std::vector<std::string_view> parts = SubtitleSplit(text, {":"});
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const auto whole = [](std::string_view digits, int64_t limit) -> std::optional<int64_t> {
        int64_t value = 0;
        // std::from_chars would accept a minus sign, so the first character must be a digit. The
        // limit itself is excluded: 60 seconds does not parse.
        if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
            return std::nullopt;
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value >= limit) {
            return std::nullopt;
        }
        return value;
    };
    // Two parts are hours and minutes, so "1:30" is 5400000 ms. A fraction is looked for only in
    // the seconds, which makes "1:30.5" fail in the minutes.
    std::string_view seconds = parts.size() == 3 ? parts[2] : std::string_view("0");
    std::string_view fraction;
    if (const size_t dot = seconds.find('.'); dot != std::string_view::npos) {
        fraction = seconds.substr(dot + 1);
        seconds = seconds.substr(0, dot);
        if (fraction.empty()) {
            return std::nullopt;
        }
    }
    const auto h = whole(parts[0], 24);
    const auto m = whole(parts[1], 60);
    const auto s = whole(seconds, 60);
    if (!h || !m || !s) {
        return std::nullopt;
    }
    // The fraction in whole milliseconds, cut (digits past the third only cut).
    int64_t ms = 0;
    // Missing digits count as 0: ".5" gives 500, ".05" gives 50 and ".1239" gives 123.
    for (size_t i = 0; i < 3; ++i) {
        const char digit = i < fraction.size() ? fraction[i] : '0';
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        ms = ms * 10 + (digit - '0');
    }
    for (size_t i = 3; i < fraction.size(); ++i) {
        if (fraction[i] < '0' || fraction[i] > '9') {
            return std::nullopt;
        }
    }
    // The limits above keep the result at 86399999 or less, which fits 32 bits.
    return static_cast<int32_t>(((*h * 60 + *m) * 60 + *s) * 1000 + ms);
}

Engine::ErrorOr<std::optional<std::vector<Subtitle>>> MedisSubtitles::Helper::LoadSubtitlesAss(std::string_view data) {
    if (data.empty()) {
        return std::optional<std::vector<Subtitle>>();
    }
    const std::vector<std::string_view> segments = SubtitleSplit(data, {"[Events]", "Dialogue:"});
    std::vector<Subtitle> cues;
    cues.reserve(kSubtitleListRoom);
    int32_t previousStart = 0;
    int32_t previousEnd = 0;
    // With one events marker ahead of the dialogues, segment 0 is the text before it and segment 1
    // the part up to the first dialogue, so the first dialogue is segment 2.
    for (size_t i = 2; i < segments.size(); ++i) {
        const std::string_view segment = segments[i];
        const std::vector<std::string_view> fields = SubtitleSplit(segment, {","});
        if (fields.size() < 3) {
            return Engine::Error{"the SSA dialogue " + std::to_string(i) + " has fewer than three fields"};
        }
        const std::optional<int32_t> start = ParseAssTime(fields[1]);
        const std::optional<int32_t> end = ParseAssTime(fields[2]);
        // If either time fails to parse, the cue takes both times of the last dialogue that had
        // them, or 0 and 0 when there was none.
        if (start && end) {
            previousStart = *start;
            previousEnd = *end;
        }
        // The text follows the ninth comma; a dialogue with fewer commas has none.
        std::string text;
        // The commas are searched in the segment itself and not taken from the split fields, so
        // that commas inside the text survive: "Hi, you" after the ninth comma stays whole.
        size_t at = std::string_view::npos;
        size_t from = 0;
        for (int comma = 0; comma < 9; ++comma) {
            at = segment.find(',', from);
            if (at == std::string_view::npos) {
                break;
            }
            from = at + 1;
        }
        if (at != std::string_view::npos) {
            text = std::string(segment.substr(at + 1));
            ReplaceAll(text, "\\k", "");
            // This runs before the brace groups are dropped, so a group with such a break inside
            // it spans two lines and is kept.
            ReplaceAll(text, "\\N", "\n");
            text = SubtitleDropBraceGroups(text);
        }
        cues.push_back(Subtitle{.index = static_cast<int32_t>(i),
                                .text = std::move(text),
                                .timeStartMs = previousStart,
                                .timeEndMs = previousEnd});
    }
    return std::optional<std::vector<Subtitle>>(std::move(cues));
}

}  // namespace Nimbo
