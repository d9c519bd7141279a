/*
 * Parses the JSON white list on first use and answers from the parsed copy afterwards.
 * RequestWhiteAppList and Contains both go through Cache, which runs LoadCache while the optional
 * is still empty. The callback therefore runs before RequestWhiteAppList returns, and Contains is
 * a linear scan for an exact match.
 */
#include "home/windows/WhiteListModel.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "framework/util/UniError.h"

namespace Nimbo {

const std::vector<WhiteModel>& WhiteListModel::Cache() {
    if (!m_Cache) LoadCache();
    return *m_Cache;
}

void WhiteListModel::RequestWhiteAppList(const Callback& callback) {
    if (callback) callback(Cache());
}

bool WhiteListModel::Contains(const std::string& pkgName) {
    for (const WhiteModel& entry : Cache())
        if (entry.packageName == pkgName) return true;
    return false;
}

void WhiteListModel::LoadCache() {
    // Engaged before anything can fail, so both early returns leave an empty list instead of no
    // list; Cache can then dereference it and does not load again.
    m_Cache.emplace();
    auto asset = Engine::Resources::Load<Engine::TextAsset>(m_TextName);
    if (!asset) {
        VadevFramework::UniError::Log("WhiteListModel", "LoadCache", {{"Path", m_TextName}},
                                      "no text asset; the white list is empty");
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so takes the branch below.
    const nlohmann::json list = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!list.is_array()) {
        VadevFramework::UniError::Log("WhiteListModel", "LoadCache", {{"Path", m_TextName}},
                                      "not a JSON array; the white list is empty");
        return;
    }
    size_t skipped = 0;
    for (const nlohmann::json& entry : list) {
        // An entry that is not an object gets end() as its result, so the test below skips it
        // before name is dereferenced.
        const auto name = entry.is_object() ? entry.find("packageName") : entry.end();
        if (name == entry.end() || !name->is_string()) {
            ++skipped;
            continue;
        }
        m_Cache->push_back({name->get<std::string>()});
    }
    if (skipped > 0)
        VadevFramework::UniError::Log("WhiteListModel", "LoadCache", {{"Path", m_TextName}},
                                      std::to_string(skipped) + " entries without a text packageName left out");
}

}  // namespace Nimbo
