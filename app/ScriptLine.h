#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/Touch.h"
#include "platform/touch/Gesture.h"

namespace NimboHost {

// One line of a host script (docs/HOST_SCRIPT.md), optionally after a delay
// in frames: a message text of the Android side, a delay alone, "?views"
// (print where the view manager stands), "say WORDS" (the wearer speaks
// to the offline recogniser), "player end" (the media that plays comes
// to its end), "aim PATH" and "aim off" (turn the ray at an object of a
// shown view, or away from the panels), "store APPID" (a tap on the store
// app's button), "details APPID" (the app's details page opened as a store
// card opens it), "rotate PACKAGE 0|1|3" (the phone turns a mirrored app to
// that orientation; "2DLauncher" is the phone's own screen),
// "windowservice on|off" (the phone's window service is there or not),
// "webclose" (the phone closes the page it opened last), "enter N" (the
// view of id N entered on the view stack, for the screens no message
// opens), "video PATH" (open a video file of the storage root in the
// player) or "phone WORDS" (a change of the simulated phone's state,
// PhoneLine.h).
struct ScriptLine {
    enum class Kind {
        Message,
        Views,
        Say,
        PlayerEnd,
        Aim,
        Store,
        Details,
        Rotate,
        WindowService,
        WebClose,
        Enter,
        Video,
        Phone
    };

    long delayFrames = 0;  // frames to run after the previous line before this one
    // The message, the words said, the path aimed at, the app id, the package
    // turned, the state word or the phone's words; empty for a delay alone or
    // "aim off".
    std::string message;
    Kind kind = Kind::Message;
    int orientation = 0;  // rotate: 0, 1 or 3

    bool operator==(const ScriptLine&) const = default;
};

// Reads one line: "+N " before the rest is the delay. Nothing for a blank
// line or a comment ("#"); nothing with `error` set for a bad delay, a
// "say" without words, a "player" line other than "player end", an "aim"
// without a path, a "store" line without one app id, a "rotate" line without
// a package and 0, 1 or 3, a "windowservice" line without "on" or "off", an
// "enter" line without a view id (0 to 58) or a "video" line without a path.
// A message text is taken as it is: the shell judges it.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error);

// A message text that is the host's own input for the engine instead of a
// message of the Android side: "key <KeyCode> down|up", "mouse down|up"
// (the primary button), "touch <TouchPhase>|none [<x> <y> ...]" (one finger at the
// centre of the screen, or a finger at each position on the phone's
// screen, or none), "type TEXT" (each character of TEXT typed
// into the focused text field) or "press <KeyCode> [shift] [ctrl] [alt]
// [cmd]" (one key event for the focused text field), "gesture <fingers>
// <GestureKind> [<SwipeDirection>] [<x> <y> <dx> <dy>]" (the touch pad's
// gesture of the next frame), "axis Horizontal|Vertical <value>" (the game
// controller's stick, -1..1) or "sensor <q0> <q1> <q2> <q3>" (one sample of
// the phone's motion sensor).
struct InputLine {
    enum class Device { Key, Mouse, Touch, Type, Press, Gesture, Axis, Sensor };
    Device device = Device::Key;
    Engine::KeyCode key = Engine::KeyCode::None;                      // key and press
    bool held = false;                                                // key and mouse
    std::optional<Engine::TouchPhase> phase;                          // touch; none lifts the finger
    std::string text;                                                 // type
    Engine::EventModifiers modifiers = Engine::EventModifiers::None;  // press
    Platform::Gesture gesture;                                        // gesture
    std::string axis;                                                 // axis, with `values[0]`
    std::array<float, 4> values{};                                    // axis and sensor
    std::vector<glm::vec2> fingers;                                   // touch: their positions; empty: the centre

    bool operator==(const InputLine&) const = default;
};

// Nothing, without `error`, for a text that does not start with "key",
// "mouse", "touch", "type", "press", "gesture", "axis" or "sensor" and a blank; nothing with `error` set for such a line
// that names an unknown key, state or phase.
std::optional<InputLine> ParseInputLine(std::string_view message, std::string& error);

}  // namespace NimboHost
