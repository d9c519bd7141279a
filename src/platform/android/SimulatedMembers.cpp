/*
 * Wraps a payload into a two-key JSON envelope, type before data because ordered_json keeps the
 * insertion order.
 */
#include "platform/android/SimulatedMembers.h"

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"

namespace Platform {

std::string MessageText(const char* type, nlohmann::ordered_json data) {
    nlohmann::ordered_json message{{"type", type}, {"data", std::move(data)}};
    return Engine::CompactJson(message);
}

}  // namespace Platform
