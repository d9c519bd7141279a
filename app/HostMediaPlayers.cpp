/*
 * Finds changes by comparing two snapshots: each call builds a new map of player states, prints
 * where it differs from the last call's, then replaces it.
 */
#include "HostMediaPlayers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/video/MediaPlayer.h"

namespace NimboHost {

void HostMediaPlayers::AfterFrame() {
    std::map<const Engine::MediaPlayer*, State> seen;
    for (Engine::MediaPlayer* player : Engine::Object::FindObjectsOfType<Engine::MediaPlayer>()) {
        State state{player->MediaPath(), player->IsPlaying(), player->IsMuted(), player->IsLooping()};
        auto last = m_Last.find(player);
        if (last == m_Last.end() && state.media.empty()) continue;  // never opened
        if (last == m_Last.end() || last->second != state) m_Print(Line(state));
        seen[player] = std::move(state);
    }
    // Replacing the whole map drops players that are gone; they get no last line.
    m_Last = std::move(seen);
}

std::string HostMediaPlayers::Line(const State& state) {
    // ordered_json keeps the keys in the order written here.
    return nlohmann::ordered_json{
        {"player", {{"media", state.media}, {"playing", state.playing}, {"muted", state.muted}, {"loop", state.loop}}}}
        .dump();
}

}  // namespace NimboHost
