/*
 * Turns a scene bundle's JSON into prefab templates and later builds live copies from them. All
 * checks run before the asset is made, so one bad root fails the whole scene and no partial asset
 * comes out.
 */
#include "engine/scene/SceneAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabNode.h"

namespace Engine {

ErrorOr<std::shared_ptr<SceneAsset>> SceneAsset::FromJson(const nlohmann::json& json, std::string name,
                                                          const TemplateSprites::TextureLookup& textures) {
    if (!json.is_object()) return Error{"a scene is not a JSON object"};
    // An unknown key fails the load, so a misspelled "roots" is reported instead of giving an
    // empty scene.
    for (const auto& item : json.items())
        if (item.key() != "roots") return Error{"unknown key \"" + item.key() + "\" in scene \"" + name + "\""};
    std::vector<std::shared_ptr<Prefab>> roots;
    if (auto list = json.find("roots"); list != json.end()) {
        if (!list->is_array()) return Error{"\"roots\" of scene \"" + name + "\" is not a list"};
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& root = (*list)[i];
            // Prefix for both errors below, such as: root 0 of scene "Cave".
            const std::string at = "root " + std::to_string(i) + " of scene \"" + name + "\"";
            if (!root.is_object() || !root.contains("name")) return Error{at + " has no \"name\""};
            ErrorOr<std::shared_ptr<Prefab>> prefab = Prefab::FromJson(root, {}, textures);
            if (!prefab) return Error{at + ": " + prefab.error()};
            roots.push_back(prefab.TakeValue());
        }
    }
    // The constructor is private, which rules out std::make_shared here.
    auto scene = std::shared_ptr<SceneAsset>(new SceneAsset(std::move(roots)));
    scene->SetName(std::move(name));
    return scene;
}

void SceneAsset::Build() const {
    for (const auto& root : m_Roots) root->Build(root->root().name, nullptr, false);
}

}  // namespace Engine
