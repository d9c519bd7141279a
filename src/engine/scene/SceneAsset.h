#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateSprites.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

class Prefab;

// A scene as a scene bundle ships it: the templates of its top-level
// objects, in sibling order. Read from JSON (docs/ASSET_BUNDLES.md):
//
//   {"roots": [{"name": "Floor", "transform": {"localPosition": [0, -1, 0]}},
//              {"name": "Sky", "children": [{"name": "Sun"}]}]}
//
// "roots" is optional (an empty scene); every root is a template as in a
// ".prefab.json" and needs its "name". While the bundle is open, each of its
// scene assets is a loadable scene named after the asset (AssetBundle,
// SceneManager). Immutable once made.
class SceneAsset : public Asset {
public:
    static constexpr const char* kAssetType = "SceneAsset";

    // `textures` resolves the sprites the roots name (Prefab::FromJson).
    static ErrorOr<std::shared_ptr<SceneAsset>> FromJson(const nlohmann::json& json, std::string name,
                                                         const TemplateSprites::TextureLookup& textures = {});

    const std::vector<std::shared_ptr<Prefab>>& roots() const { return m_Roots; }
    // One live copy of every root at the top of the hierarchy, named as its
    // template: the content of the scene as it is opened.
    void Build() const;

private:
    explicit SceneAsset(std::vector<std::shared_ptr<Prefab>> roots) : m_Roots(std::move(roots)) {}

    std::vector<std::shared_ptr<Prefab>> m_Roots;
};

}  // namespace Engine
