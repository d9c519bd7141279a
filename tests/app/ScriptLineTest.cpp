/*
 * Checks the two parsers of script lines, ParseScriptLine and ParseInputLine, against tables of
 * texts. Both return an optional line and report trouble through an error string, which gives
 * three outcomes: a line, nothing without an error, and nothing with an error. Each table row
 * states the expected line and whether an error is due, and a loop compares both, so a text
 * refused silently fails just like one read wrongly.
 */
#include "ScriptLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace NimboHost {
namespace {

TEST(ScriptLine, ReadsADelayAndAMessage) {
    // `line` and `error` are separate because an empty result has two meanings: blank lines and #
    // comments give nothing and no error, malformed ones give nothing and an error.
    struct Case {
        std::string text;
        std::optional<ScriptLine> line;
        bool error;
    };
    // A delay is a plus sign, digits, and then white space or the end: "+30 {...}" gives 30 and
    // the rest, "+60" gives 60 with an empty text, while "+3{}" and even "+-0" are refused. A
    // keyword counts only as a whole word, so "saying" is an ordinary message but a bare "say" is
    // an error. White space around the text is dropped. Inside it, "video" and "aim PnlMain/Scroll
    // View/Viewport" keep their spaces, whereas "store" refuses a second word. "aim off" is read
    // as an aim with an empty text.
    const Case cases[] = {
        {R"({"type":"HOME"})", ScriptLine{0, R"({"type":"HOME"})"}, false},
        {R"(+30 {"type":"BACK"})", ScriptLine{30, R"({"type":"BACK"})"}, false},
        {"+0\t{\"type\":\"BACK\"}\r", ScriptLine{0, R"({"type":"BACK"})"}, false},
        {"+60", ScriptLine{60, ""}, false},
        {"  not json", ScriptLine{0, "not json"}, false},
        {"", std::nullopt, false},
        {"   ", std::nullopt, false},
        {"# a comment", std::nullopt, false},
        {"+x {}", std::nullopt, true},
        {"+-3 {}", std::nullopt, true},
        {"+-0 {}", std::nullopt, true},
        {"+-0", std::nullopt, true},
        {"+3{}", std::nullopt, true},
        {"+", std::nullopt, true},
        {"?views", ScriptLine{0, "", ScriptLine::Kind::Views}, false},
        {"+5 ?views", ScriptLine{5, "", ScriptLine::Kind::Views}, false},
        {"say picture clarity ", ScriptLine{0, "picture clarity", ScriptLine::Kind::Say}, false},
        {"+2 say\tmute", ScriptLine{2, "mute", ScriptLine::Kind::Say}, false},
        {"say", std::nullopt, true},
        {"say   ", std::nullopt, true},
        {"saying", ScriptLine{0, "saying"}, false},
        {"?views please", ScriptLine{0, "?views please"}, false},
        {"+30 player end ", ScriptLine{30, "", ScriptLine::Kind::PlayerEnd}, false},
        {"player", std::nullopt, true},
        {"player stop", std::nullopt, true},
        {"players end", ScriptLine{0, "players end"}, false},
        {"+2 aim PnlMain/DOCK/BtnList/BtnAppStore ",
         ScriptLine{2, "PnlMain/DOCK/BtnList/BtnAppStore", ScriptLine::Kind::Aim}, false},
        {"aim off", ScriptLine{0, "", ScriptLine::Kind::Aim}, false},
        {"aim", std::nullopt, true},
        {"aim PnlMain Dock", std::nullopt, true},
        {"aim PnlMain/Scroll View/Viewport ", ScriptLine{0, "PnlMain/Scroll View/Viewport", ScriptLine::Kind::Aim},
         false},
        {"aiming", ScriptLine{0, "aiming"}, false},
        {"+3 store 1001 ", ScriptLine{3, "1001", ScriptLine::Kind::Store}, false},
        {"store", std::nullopt, true},
        {"store 1001 1002", std::nullopt, true},
        {"stores 1001", ScriptLine{0, "stores 1001"}, false},
        {"+2 details 1001", ScriptLine{2, "1001", ScriptLine::Kind::Details}, false},
        {"details", std::nullopt, true},
        {"details 1001 1002", std::nullopt, true},
        {"+3 windowservice off", ScriptLine{3, "off", ScriptLine::Kind::WindowService}, false},
        {"windowservice\ton ", ScriptLine{0, "on", ScriptLine::Kind::WindowService}, false},
        {"windowservice", std::nullopt, true},
        {"windowservice maybe", std::nullopt, true},
        {"+2 webclose", ScriptLine{2, "", ScriptLine::Kind::WebClose}, false},
        {"webclose now", std::nullopt, true},
        {"+2 enter 35", ScriptLine{2, "35", ScriptLine::Kind::Enter}, false},
        {"enter 59", std::nullopt, true},
        {"enter 3x", std::nullopt, true},
        {"enter", std::nullopt, true},
        {"+3 rotate com.example.notes 1", ScriptLine{3, "com.example.notes", ScriptLine::Kind::Rotate, 1}, false},
        {"rotate com.example.notes 0", ScriptLine{0, "com.example.notes", ScriptLine::Kind::Rotate, 0}, false},
        {"rotate com.example.notes 2", std::nullopt, true},
        {"rotate com.example.notes", std::nullopt, true},
        {"rotate", std::nullopt, true},
        {"rotated", ScriptLine{0, "rotated"}, false},
        {"+60 video Movies/clip.mp4 ", ScriptLine{60, "Movies/clip.mp4", ScriptLine::Kind::Video}, false},
        {"video\tMy Movies/a b.mp4", ScriptLine{0, "My Movies/a b.mp4", ScriptLine::Kind::Video}, false},
        {"video", std::nullopt, true},
        {"video   ", std::nullopt, true},
        {"videos", ScriptLine{0, "videos"}, false},
        {"+5 phone manufacturer HUAWEI", ScriptLine{5, "manufacturer HUAWEI", ScriptLine::Kind::Phone}, false},
        {"phones", ScriptLine{0, "phones"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        // Compares the whole line, so a row that names only a delay and a text also demands the
        // default kind. The error string is new for each case and cannot carry over from an
        // earlier one.
        EXPECT_EQ(ParseScriptLine(c.text, error), c.line) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text;
    }
}

// Sets just the device and the text; the other fields keep their defaults, which the comparison
// then expects of the parser too.
InputLine Typed(const std::string& text) {
    InputLine line;
    line.device = InputLine::Device::Type;
    line.text = text;
    return line;
}

// As with Typed, whatever is not set here has to come out of the parser at its default.
InputLine Pressed(Engine::KeyCode key, Engine::EventModifiers modifiers) {
    InputLine line;
    line.device = InputLine::Device::Press;
    line.key = key;
    line.modifiers = modifiers;
    return line;
}

TEST(ScriptLine, ReadsTheHostsOwnInputLines) {
    using Device = InputLine::Device;
    // Here nothing without an error means that the text is not an input line at all, as with a
    // JSON message or "keyboard up". Once the first word is known, a bad remainder is an error.
    struct Case {
        std::string text;
        std::optional<InputLine> line;
        bool error;
    };
    // "type" keeps everything after its separator, the trailing space included, unlike the texts
    // of ParseScriptLine. A modifier may be given once, so "ctrl ctrl" is refused. Touch
    // coordinates come in pairs: "1200 540.5 10 20" gives the points (1200, 540.5) and (10, 20),
    // while a single 1200 is refused. "touch none" is valid and has no phase, so it takes no
    // coordinates; an unknown phase such as "Pressed" is an error instead.
    const Case cases[] = {
        {"key Escape down", InputLine{Device::Key, Engine::KeyCode::Escape, true, std::nullopt, {}, {}, {}, {}, {}, {}},
         false},
        {"key  Escape\tup",
         InputLine{Device::Key, Engine::KeyCode::Escape, false, std::nullopt, {}, {}, {}, {}, {}, {}}, false},
        {"mouse down", InputLine{Device::Mouse, Engine::KeyCode::None, true, std::nullopt, {}, {}, {}, {}, {}, {}},
         false},
        {"touch Began",
         InputLine{Device::Touch, Engine::KeyCode::None, false, Engine::TouchPhase::Began, {}, {}, {}, {}, {}, {}},
         false},
        {"touch none", InputLine{Device::Touch, Engine::KeyCode::None, false, std::nullopt, {}, {}, {}, {}, {}, {}},
         false},
        {"type hÃ© \"x\" ", Typed("hÃ© \"x\" "), false},
        {"press Backspace", Pressed(Engine::KeyCode::Backspace, Engine::EventModifiers::None), false},
        {"press A ctrl shift",
         Pressed(Engine::KeyCode::A, Engine::EventModifiers::Control | Engine::EventModifiers::Shift), false},
        {"press A ctrl ctrl", std::nullopt, true},
        {"press A meta", std::nullopt, true},
        {"press", std::nullopt, true},
        {R"({"type":"HOME"})", std::nullopt, false},
        {"keyboard up", std::nullopt, false},
        {"key Pause down", std::nullopt, true},
        {"key Escape", std::nullopt, true},
        {"mouse sideways", std::nullopt, true},
        {"touch Pressed", std::nullopt, true},
        {"touch Moved 1200 540.5 10 20",
         InputLine{Device::Touch,
                   Engine::KeyCode::None,
                   false,
                   Engine::TouchPhase::Moved,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {{1200, 540.5f}, {10, 20}}},
         false},
        {"touch Began 1200", std::nullopt, true},
        {"touch Began 1200 x", std::nullopt, true},
        {"touch none 1 2", std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseInputLine(c.text, error), c.line) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text;
    }
}

TEST(ScriptLine, ReadsTheTouchPadStickAndSensorLines) {
    using Device = InputLine::Device;
    // Wraps an expected gesture in a line whose other fields are at their defaults.
    auto gesture = [](Platform::Gesture g) {
        InputLine line;
        line.device = Device::Gesture;
        line.gesture = g;
        return line;
    };
    // Serves both axis and sensor lines: an axis has a name and uses the first of the four values,
    // a sensor has an empty name and uses all four.
    auto numbers = [](Device device, std::string axis, std::array<float, 4> values) {
        InputLine line;
        line.device = device;
        line.axis = std::move(axis);
        line.values = values;
        return line;
    };
    using Platform::GestureKind;
    using Platform::SwipeDirection;
    struct Case {
        std::string text;
        std::optional<InputLine> line;
        bool error;
    };
    // A gesture takes either no coordinates, which leaves both pairs at zero, or exactly four: "10
    // 20 -3.5 4" gives {10, 20} and {-3.5, 4}, and three are refused. The number after "gesture"
    // has to be whole, so 1.5 fails. An axis accepts -1 but not 2 and knows Horizontal and
    // Vertical, not Sideways. A sensor needs all four values. "nan" and "inf" are refused,
    // although common number parsers accept them.
    const Case cases[] = {
        {"gesture 1 SimpleTap", gesture({1, GestureKind::SimpleTap, SwipeDirection::None, {0, 0}, {0, 0}}), false},
        {"gesture 2 Swipe Left 10 20 -3.5 4",
         gesture({2, GestureKind::Swipe, SwipeDirection::Left, {10, 20}, {-3.5f, 4}}), false},
        {"gesture 1 TouchDown 0 0 12 -6", gesture({1, GestureKind::TouchDown, SwipeDirection::None, {0, 0}, {12, -6}}),
         false},
        {"gesture 1 Poke", std::nullopt, true},
        {"gesture 1.5 Swipe", std::nullopt, true},
        {"gesture 1 Swipe 1 2 3", std::nullopt, true},
        {"gesture 1 Swipe 1 2 3 nan", std::nullopt, true},
        {"gesture", std::nullopt, true},
        {"axis Horizontal 0.5", numbers(Device::Axis, "Horizontal", {0.5f, 0, 0, 0}), false},
        {"axis Vertical -1", numbers(Device::Axis, "Vertical", {-1, 0, 0, 0}), false},
        {"axis Vertical 2", std::nullopt, true},
        {"axis Sideways 0", std::nullopt, true},
        {"sensor 0 0 0.2 0.98", numbers(Device::Sensor, "", {0, 0, 0.2f, 0.98f}), false},
        {"sensor 0 0 inf 1", std::nullopt, true},
        {"sensor 0 0 1", std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseInputLine(c.text, error), c.line) << c.text;
        // Checked apart from the line, since a refused text has to say why and an accepted one has
        // to leave the error empty.
        EXPECT_EQ(!error.empty(), c.error) << c.text;
    }
}

}  // namespace
}  // namespace NimboHost
