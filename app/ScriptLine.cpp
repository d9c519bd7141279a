/*
 * Parses host script text in two stages. ParseScriptLine takes a raw line, reads an optional delay
 * and recognises the host's own commands by their first word; other text becomes the message of a
 * line whose kind is left at its default. ParseInputLine takes a message and recognises simulated
 * input such as keys, touches and gestures. Both clear `error` first, so an empty result has two
 * meanings: with `error` empty there was nothing for that parser, with `error` set the line was
 * malformed.
 */
#include "ScriptLine.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/base/EnumReflection.h"

namespace NimboHost {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimmedFront(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The words of a text, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the caller's text and are valid only as long as its characters are.
    std::vector<std::string_view> words;
    // Trimming before the test means that runs of blanks and blanks at the end give no empty
    // words.
    while (!(text = TrimmedFront(text)).empty()) {
        size_t end = 0;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// A "<name> <word>" line whose word is one of `words`: the word, or none.
std::optional<std::string> StateLine(std::string_view text, std::string_view name,
                                     std::initializer_list<std::string_view> words) {
    std::vector<std::string_view> parts = Words(text);
    // Exactly two words: an extra word after a valid state makes the line malformed.
    if (parts.size() != 2 || parts[0] != name) return std::nullopt;
    for (std::string_view word : words)
        if (parts[1] == word) return std::string(word);
    return std::nullopt;
}

// Whether the text starts with the word `name` (alone or before a blank).
bool StartsWithWord(std::string_view text, std::string_view name) {
    // The blank after the name matters: "enter 5" starts with the word "enter", "entered" does
    // not.
    return text == name || (text.starts_with(name) && text.size() > name.size() && IsBlank(text[name.size()]));
}

std::optional<bool> HeldOf(std::string_view word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

// A finite decimal number, the whole word.
std::optional<float> NumberOf(std::string_view word) {
    float value = 0;
    auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "1.5x", where parsing stops at the x. from_chars also reads "inf" and
    // "nan", which the last test keeps out.
    if (status != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error) {
    error.clear();
    // A line from a text with CRLF line ends still has its '\r', which would otherwise stick to
    // the last word.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = TrimmedFront(text);
    if (text.empty() || text.front() == '#') return std::nullopt;

    ScriptLine line;
    if (text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus sign, and "-0" reads as 0.
        const bool negative = !text.empty() && text.front() == '-';
        // For "+30 ?views" this stores 30 and stops at the blank, leaving "?views" to parse.
        // "+30x" is refused for want of a blank, and a number too large for the field is refused
        // through `status`.
        auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), line.delayFrames);
        if (negative || status != std::errc() || (end != text.data() + text.size() && !IsBlank(*end))) {
            error = "a delay is \"+\" and a whole number of frames, then a blank";
            return std::nullopt;
        }
        // "+30" alone leaves an empty text, which matches no command and ends as a line with a
        // delay and an empty message.
        text = TrimmedFront(text.substr(static_cast<size_t>(end - text.data())));
    }
    if (text == "?views") {
        line.kind = ScriptLine::Kind::Views;
        return line;
    }
    // The bare word is matched too, so that it gets the error below instead of passing as a
    // message; "saying" is no say line and goes on.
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
    if (text == "player" || (text.starts_with("player") && text.size() > 6 && IsBlank(text[6]))) {
        std::string_view rest = TrimmedFront(text.substr(6));
        while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        if (rest != "end") {
            error = "a player line is \"player end\"";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::PlayerEnd;
        return line;
    }
    // Words are counted before the number is read, so a missing or extra word gives the same error
    // as a wrong orientation.
    if (text.starts_with("rotate") && (text.size() == 6 || IsBlank(text[6]))) {
        std::vector<std::string_view> words = Words(text);
        auto orientation = words.size() == 3 ? NumberOf(words[2]) : std::nullopt;
        // NumberOf takes any finite decimal, so "1.0" passes as 1 while "2" and "1.5" do not. Only
        // whole values get through, which makes the cast to int exact.
        if (!orientation || (*orientation != 0 && *orientation != 1 && *orientation != 3)) {
            error = "a rotate line is \"rotate PACKAGE 0|1|3\"";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::Rotate;
        line.message = std::string(words[1]);
        line.orientation = static_cast<int>(*orientation);
        return line;
    }
    if (text.starts_with("phone") && text.size() > 5 && IsBlank(text[5])) {
        line.kind = ScriptLine::Kind::Phone;
        // Only the front is trimmed: blanks at the end may belong to a setting's text value.
        line.message = std::string(TrimmedFront(text.substr(5)));
        return line;
    }
    if (text == "aim" || (text.starts_with("aim") && text.size() > 3 && IsBlank(text[3]))) {
        std::string_view path = TrimmedFront(text.substr(3));
        while (!path.empty() && IsBlank(path.back())) path.remove_suffix(1);
        // A name in a path may hold blanks ("Scroll View"); a bare name may not.
        const bool blanksInPath = path.find('/') != std::string_view::npos;
        // "Scroll View/Item" is accepted because of its slash; "Scroll View" alone is refused.
        if (path.empty() || (Words(path).size() != 1 && !blanksInPath)) {
            error = "an aim line is \"aim PATH\" or \"aim off\"";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::Aim;
        // "off" leaves the message empty. A real path is never empty at this point, so the empty
        // message is enough to tell the two apart.
        if (path != "off") line.message = std::string(path);
        return line;
    }
    // Both commands take a single app id and differ only in the kind they set, so they share the
    // parsing and its error.
    for (auto [word, kind] : {std::pair{std::string_view("store"), ScriptLine::Kind::Store},
                              std::pair{std::string_view("details"), ScriptLine::Kind::Details}}) {
        if (text != word && !(text.starts_with(word) && text.size() > word.size() && IsBlank(text[word.size()])))
            continue;
        std::string_view appId = TrimmedFront(text.substr(word.size()));
        while (!appId.empty() && IsBlank(appId.back())) appId.remove_suffix(1);
        if (appId.empty() || Words(appId).size() != 1) {
            error = "a " + std::string(word) + " line is \"" + std::string(word) + " APPID\"";
            return std::nullopt;
        }
        line.kind = kind;
        line.message = std::string(appId);
        return line;
    }
    if (StartsWithWord(text, "windowservice")) {
        std::optional<std::string> state = StateLine(text, "windowservice", {"on", "off"});
        if (!state) {
            error = "a windowservice line is \"windowservice on\" or \"windowservice off\"";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::WindowService;
        line.message = *state;
        return line;
    }
    if (StartsWithWord(text, "webclose")) {
        if (Words(text).size() != 1) {
            error = "a webclose line is \"webclose\" alone";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::WebClose;
        return line;
    }
    if (StartsWithWord(text, "enter")) {
        std::vector<std::string_view> parts = Words(text);
        // The error code of from_chars is not looked at, and -1 covers for it: a number too large
        // for int is read to its end but leaves `id` unchanged, so the range test refuses it. "7x"
        // fails because parsing stops before the end of the word.
        int id = -1;
        const bool number =
            parts.size() == 2 && std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), id).ptr ==
                                     parts[1].data() + parts[1].size();
        if (!number || id < 0 || id > 58) {
            error = "an enter line is \"enter\" and a view id, 0 to 58";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::Enter;
        // Written anew from the number, so "007" becomes "7".
        line.message = std::to_string(id);
        return line;
    }
    if (text == "video" || (text.starts_with("video") && text.size() > 5 && IsBlank(text[5]))) {
        std::string_view path = TrimmedFront(text.substr(5));
        while (!path.empty() && IsBlank(path.back())) path.remove_suffix(1);
        // Blanks inside the path are kept, since file names may hold them; only those around it
        // were trimmed.
        if (path.empty()) {
            error = "a video line is \"video PATH\"";
            return std::nullopt;
        }
        line.kind = ScriptLine::Kind::Video;
        line.message = std::string(path);
        return line;
    }
    // No host command matched. The text is kept as it stands, blanks at its end included, and
    // `error` stays empty.
    line.message = std::string(text);
    return line;
}

namespace {

// "press <KeyCode>" and its modifier words, each once.
std::optional<InputLine> ParsePress(const std::vector<std::string_view>& words, std::string& error) {
    std::optional<Engine::KeyCode> key =
        words.size() >= 2 ? Engine::EnumParse<Engine::KeyCode>(words[1]) : std::nullopt;
    InputLine press;
    press.device = InputLine::Device::Press;
    bool good = key.has_value();
    // Stops at the first bad word, because `good` is part of the loop condition.
    for (size_t i = 2; good && i < words.size(); ++i) {
        using Engine::EventModifiers;
        const EventModifiers flag = words[i] == "shift"  ? EventModifiers::Shift
                                    : words[i] == "ctrl" ? EventModifiers::Control
                                    : words[i] == "alt"  ? EventModifiers::Alt
                                    : words[i] == "cmd"  ? EventModifiers::Command
                                                         : EventModifiers::None;
        // None stands for an unknown word. A repeated one is refused too: in "press KEY shift
        // shift" the second shift finds its flag already set.
        good = flag != EventModifiers::None && !Engine::HasModifier(press.modifiers, flag);
        press.modifiers = press.modifiers | flag;
    }
    if (!good) {
        error = "a press line is \"press <KeyCode> [shift] [ctrl] [alt] [cmd]\"";
        return std::nullopt;
    }
    press.key = *key;
    return press;
}

// "gesture <fingers> <GestureKind> [<SwipeDirection>] [<x> <y> <dx> <dy>]".
std::optional<InputLine> ParseGesture(const std::vector<std::string_view>& words) {
    if (words.size() < 3) return std::nullopt;
    InputLine line;
    line.device = InputLine::Device::Gesture;
    auto fingers = NumberOf(words[1]);
    auto kind = Engine::EnumParse<Platform::GestureKind>(words[2]);
    // The count is read as a float, so the floor test is what refuses 2.5; the range is 0 to 10.
    if (!fingers || *fingers != std::floor(*fingers) || *fingers < 0 || *fingers > 10 || !kind) return std::nullopt;
    line.gesture.touchCount = static_cast<int>(*fingers);
    line.gesture.type = *kind;
    size_t next = 3;
    // The direction is optional: a word that does not parse as one is left in place for the
    // numbers.
    if (next < words.size())
        if (auto direction = Engine::EnumParse<Platform::SwipeDirection>(words[next])) {
            line.gesture.swipe = *direction;
            ++next;
        }
    // Either no numbers follow or exactly four. That makes 3 or 7 words without a direction, and 4
    // or 8 with one.
    if (words.size() == next) return line;
    if (words.size() != next + 4) return std::nullopt;
    std::array<float, 4> numbers{};
    for (size_t i = 0; i < 4; ++i) {
        auto number = NumberOf(words[next + i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    line.gesture.position = {numbers[0], numbers[1]};
    line.gesture.deltaPosition = {numbers[2], numbers[3]};
    return line;
}

// "axis Horizontal|Vertical <value>" and "sensor <q0> <q1> <q2> <q3>".
std::optional<InputLine> ParseNumbers(const std::vector<std::string_view>& words) {
    InputLine line;
    // The index of the first number, subtracted below so that values are stored from 0: an axis
    // line fills values[0] from word 2, a sensor line values[0] to values[3] from words 1 to 4.
    size_t first = 1;
    if (words[0] == "axis") {
        if (words.size() != 3 || (words[1] != "Horizontal" && words[1] != "Vertical")) return std::nullopt;
        line.device = InputLine::Device::Axis;
        line.axis = std::string(words[1]);
        first = 2;
    } else {
        if (words.size() != 5) return std::nullopt;
        line.device = InputLine::Device::Sensor;
    }
    for (size_t i = first; i < words.size(); ++i) {
        auto number = NumberOf(words[i]);
        if (!number) return std::nullopt;
        line.values[i - first] = *number;
    }
    // The limit is for the axis alone; sensor values need only be finite.
    if (line.device == InputLine::Device::Axis && std::abs(line.values[0]) > 1) return std::nullopt;
    return line;
}

// "touch <TouchPhase>" and up to kMaxFingers positions, each "<x> <y>".
std::optional<InputLine> ParseTouch(const std::vector<std::string_view>& words) {
    constexpr size_t kMaxFingers = 10;
    auto phase = words.size() >= 2 ? Engine::EnumParse<Engine::TouchPhase>(words[1]) : std::nullopt;
    // `!phase` has to come first: with fewer than two words, size() - 2 would wrap around. The
    // word and the phase make two, so complete pairs keep the count even: "touch PHASE 1 2 3" has
    // five words and is refused, and ten fingers make 22.
    if (!phase || words.size() % 2 != 0 || (words.size() - 2) / 2 > kMaxFingers) return std::nullopt;
    InputLine line{InputLine::Device::Touch, {}, false, *phase, {}, {}, {}, {}, {}, {}};
    for (size_t i = 2; i < words.size(); i += 2) {
        auto x = NumberOf(words[i]);
        auto y = NumberOf(words[i + 1]);
        if (!x || !y) return std::nullopt;
        line.fingers.emplace_back(*x, *y);
    }
    return line;
}

}  // namespace

std::optional<InputLine> ParseInputLine(std::string_view message, std::string& error) {
    error.clear();
    // Handled before the split into words, which would lose the blanks: "type  a " types " a ".
    // The word alone, with no blank after it, is not an input line.
    if (message.starts_with("type ") || message.starts_with("type\t")) {
        InputLine typed;
        typed.device = InputLine::Device::Type;
        typed.text = std::string(message.substr(5));
        return typed;
    }
    std::vector<std::string_view> words = Words(message);
    // Returns with `error` still empty, which tells the caller that this is another sort of
    // message and not a bad input line.
    if (words.empty() || (words[0] != "key" && words[0] != "mouse" && words[0] != "touch" && words[0] != "press" &&
                          words[0] != "gesture" && words[0] != "axis" && words[0] != "sensor"))
        return std::nullopt;
    if (words[0] == "press") return ParsePress(words, error);
    if (words[0] == "gesture") {
        if (auto gesture = ParseGesture(words)) return gesture;
        error = "a gesture line is \"gesture <fingers> <GestureKind> [<SwipeDirection>] [<x> <y> <dx> <dy>]\"";
        return std::nullopt;
    }
    if (words[0] == "axis" || words[0] == "sensor") {
        if (auto numbers = ParseNumbers(words)) return numbers;
        error = "an axis line is \"axis Horizontal|Vertical <-1..1>\", a sensor line \"sensor <q0> <q1> <q2> <q3>\"";
        return std::nullopt;
    }
    if (words[0] == "key" && words.size() == 3) {
        std::optional<Engine::KeyCode> key = Engine::EnumParse<Engine::KeyCode>(words[1]);
        std::optional<bool> held = HeldOf(words[2]);
        // These initialisers go by position (device, key, held, phase, then the rest), so
        // reordering the fields of InputLine changes what they and the one in ParseTouch set.
        if (key && held) return InputLine{InputLine::Device::Key, *key, *held, std::nullopt, {}, {}, {}, {}, {}, {}};
    } else if (words[0] == "mouse" && words.size() == 2) {
        if (std::optional<bool> held = HeldOf(words[1]))
            return InputLine{InputLine::Device::Mouse, {}, *held, {}, {}, {}, {}, {}, {}, {}};
    } else if (words[0] == "touch" && words.size() == 2 && words[1] == "none") {
        // No phase and no fingers. This is tested before ParseTouch, which would try "none" as a
        // phase name.
        return InputLine{InputLine::Device::Touch, {}, false, std::nullopt, {}, {}, {}, {}, {}, {}};
    } else if (words[0] == "touch") {
        if (auto touch = ParseTouch(words)) return touch;
    }
    // Reached by key, mouse and touch lines that matched none of the forms above, whether by word
    // count or by a word that did not parse.
    error = "an input line is \"key <KeyCode> down|up\", \"mouse down|up\" or \"touch <TouchPhase>|none [<x> <y> "
            "...]\"";
    return std::nullopt;
}

}  // namespace NimboHost
