#include "HostMediaPlayers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/video/MediaPlayer.h"

namespace NimboHost {

void HostMediaPlayers::AfterFrame() {
    std::map<const Engine::MediaPlayer*, std::string> seen;
    for (Engine::MediaPlayer* player : Engine::Object::FindObjectsOfType<Engine::MediaPlayer>()) {
        const std::string line = nlohmann::ordered_json{{"player",
                                                         {{"media", player->MediaPath()},
                                                          {"playing", player->IsPlaying()},
                                                          {"muted", player->IsMuted()},
                                                          {"loop", player->IsLooping()}}}}
                                     .dump();
        auto last = m_Last.find(player);
        if (last == m_Last.end() && player->MediaPath().empty()) continue;  // never opened
        if (last == m_Last.end() || last->second != line) m_Print(line);
        seen[player] = line;
    }
    m_Last = std::move(seen);
}

}  // namespace NimboHost
