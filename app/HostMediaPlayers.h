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
    std::function<void(const std::string&)> m_Print;
    std::map<const Engine::MediaPlayer*, std::string> m_Last;  // the last line of each player
};

}  // namespace NimboHost
