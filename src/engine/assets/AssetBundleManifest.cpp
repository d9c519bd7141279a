/*
 * Converts the dependency table between JSON and a sorted map, and answers queries from that map.
 * FromJson refuses the whole manifest at the first malformed entry, so an object it returns has no
 * empty dependency names. A dependency need not be listed as a bundle itself, and the queries
 * allow for that.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace Engine {

ErrorOr<std::shared_ptr<AssetBundleManifest>> AssetBundleManifest::FromJson(const nlohmann::json& json,
                                                                            std::string name) {
    // Both branches give an iterator of the same document, so a document that is no object
    // compares equal to end() and gets the same error as one without the key.
    auto bundles = json.is_object() ? json.find("bundles") : json.end();
    if (bundles == json.end() || !bundles->is_object()) return Error{"the manifest has no \"bundles\" object"};
    std::map<std::string, std::vector<std::string>> dependencies;
    for (const auto& [bundle, needs] : bundles->items()) {
        if (!needs.is_array()) return Error{"the dependencies of \"" + bundle + "\" are not a list"};
        // Makes the entry even when the list is empty, so that GetAllAssetBundles also names
        // bundles without dependencies.
        std::vector<std::string>& list = dependencies[bundle];
        for (const nlohmann::json& need : needs) {
            if (!need.is_string() || need.get_ref<const std::string&>().empty())
                return Error{"a dependency of \"" + bundle + "\" is not a bundle name"};
            list.push_back(need.get<std::string>());
        }
    }
    auto manifest = std::make_shared<AssetBundleManifest>(std::move(dependencies));
    manifest->SetName(std::move(name));
    return manifest;
}

nlohmann::json AssetBundleManifest::ToJson() const { return {{"bundles", m_Dependencies}}; }

AssetBundleManifest::AssetBundleManifest(std::map<std::string, std::vector<std::string>> dependencies)
    : m_Dependencies(std::move(dependencies)) {}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& entry : m_Dependencies) names.push_back(entry.first);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& assetBundleName) const {
    auto found = m_Dependencies.find(assetBundleName);
    return found == m_Dependencies.end() ? std::vector<std::string>{} : found->second;
}

// If A needs B and C, and B needs C, the path grows to A, B, C; C is finished first, then B, and C
// is skipped when A comes to it. The result is C, B.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& assetBundleName) const {
    // A depth-first walk on a stack of its own, so that a long chain of
    // bundles cannot exhaust the call stack; each bundle is entered once.
    struct Step {
        // Points into the table or at the caller's argument, both of which stay put during the
        // walk.
        const std::string* bundle;
        const std::vector<std::string>* needs;  // null for a bundle the table does not list
        std::size_t next = 0;
    };
    auto stepInto = [this](const std::string& bundle) {
        auto found = m_Dependencies.find(bundle);
        return Step{&bundle, found == m_Dependencies.end() ? nullptr : &found->second};
    };
    std::vector<std::string> all;
    // The starting bundle counts as seen, so a cycle that leads back to it does not enter it
    // again.
    std::unordered_set<std::string_view> seen{assetBundleName};
    std::vector<Step> path{stepInto(assetBundleName)};
    while (!path.empty()) {
        // The push_back below may move the steps and invalidate this reference, so next is
        // advanced before it and step is not used after it.
        Step& step = path.back();
        if (step.needs && step.next < step.needs->size()) {
            const std::string& need = (*step.needs)[step.next++];
            if (seen.insert(need).second) path.push_back(stepInto(need));
            continue;
        }
        // The bottom step is the bundle asked about, which does not belong in its own result.
        if (path.size() > 1) all.push_back(*step.bundle);
        path.pop_back();
    }
    return all;
}

}  // namespace Engine
