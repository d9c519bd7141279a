/*
 * Answers whether a manufacturer is on a shipped list. The first query loads and caches the list,
 * later ones search the cache, and Forget empties it so that the next query loads again.
 */
#include "settings/pages/EyeProtectionMakers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

// An empty optional means "not read yet", while an empty vector means "read, nothing usable". A
// failed read is therefore cached as well, and is neither repeated nor logged on every query.
std::optional<std::vector<std::string>>& Makers() {
    static std::optional<std::vector<std::string>> makers;
    return makers;
}

std::vector<std::string> ReadMakers() {
    auto asset = Engine::Resources::Load<Engine::TextAsset>(EyeProtectionMakers::kResource);
    if (!asset) {
        VadevFramework::UniError::Log("EyeProtectionMakers", "Read", "no list of makers");
        return {};
    }
    // The last two arguments turn exceptions off and allow comments in the JSON. Malformed text
    // gives a discarded value, which is not an array and so ends in the log line below.
    nlohmann::json list = nlohmann::json::parse(asset->text(), nullptr, false, true);
    std::vector<std::string> makers;
    if (list.is_array())
        for (const nlohmann::json& maker : list)
            if (maker.is_string()) makers.push_back(maker.get<std::string>());
    // Comparing the sizes detects skipped entries: ["A", 3] keeps "A" and logs, while an empty
    // array is valid and logs nothing.
    if (!list.is_array() || makers.size() != list.size())
        VadevFramework::UniError::Log("EyeProtectionMakers", "Read", "the list is not a list of texts");
    return makers;
}

}  // namespace

bool EyeProtectionMakers::HideEyeProtection(const std::string& manufacturer) {
    if (!Makers()) Makers() = ReadMakers();
    return std::ranges::find(*Makers(), manufacturer) != Makers()->end();
}

void EyeProtectionMakers::Forget() { Makers().reset(); }

}  // namespace Nimbo
