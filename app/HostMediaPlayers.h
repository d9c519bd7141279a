#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {
class MediaPlayer;
}

namespace NimboHost {

// What the engine's media players do, as the host prints it: after each
// frame, every player whose media, playing state, mute or loop changed since
// the frame before gives one line
// {"player":{"media":PATH,"playing":B,"muted":B,"loop":B}} (PATH "" once
// closed); a player that has never opened anything prints nothing. Main
// thread only.
class HostMediaPlayers {
public:
    explicit HostMediaPlayers(std::function<void(const std::string&)> print) : m_Print(std::move(print)) {}

    void AfterFrame();

private:
    // What a player's line tells; a line is printed only when it changes.
    struct State {
        std::string media;
        bool playing = false;
        bool muted = false;
        bool loop = false;
        bool operator==(const State&) const = default;
    };
    static std::string Line(const State& state);

    std::function<void(const std::string&)> m_Print;
    std::map<const Engine::MediaPlayer*, State> m_Last;  // each player as its last line told
};

}  // namespace NimboHost
