/*
 * Compares the ids of the units playing now with those kept from the last call and prints the new
 * ones.
 */
#include "HostSounds.h"

#include <nlohmann/json.hpp>

#include "framework/feedback/AudioUnit.h"

namespace NimboHost {

void HostSounds::AfterFrame() {
    std::set<int> playing;
    for (const auto& [id, unit] : VadevFramework::AudioUnit::Playing()) playing.insert(id);
    for (int id : playing) {
        // A unit that plays on over several frames was printed at its start.
        if (m_Playing.contains(id)) continue;
        if (const VadevFramework::AudioUnit* unit = VadevFramework::AudioUnit::Find(id))
            m_Print(nlohmann::ordered_json{{"sound", {{"clip", unit->AudioName()}}}}.dump());
    }
    m_Playing = std::move(playing);
}

}  // namespace NimboHost
