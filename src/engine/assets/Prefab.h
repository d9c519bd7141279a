#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateAssets.h"
#include "engine/assets/TemplateSprites.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

class GameObject;
class Transform;

// A scene-object template: a tree of named objects, each with its kind of
// transform, its components and their properties, as data. Object::Instantiate
// makes live copies of it; the components are made by their registered names
// (ComponentTypes). Loaded from a bundle as JSON (docs/ASSET_BUNDLES.md):
//
//   {"name": "Card", "active": true, "tag": "WindowUI",
//    "transform": {"type": "Transform", "localPosition": [0, 1, 0]},
//    "components": [{"type": "Label", "enabled": false, "text": "hi"}],
//    "children": [{"name": "Icon"}]}
//
// Every key is optional except a child's "name"; the root's name defaults
// to the asset's. The sprites its components name (TemplateSprites) are
// made when it is read, from the textures its bundle reaches, and shared by
// every copy; so are the meshes and materials they name (TemplateAssets). Immutable once made; shared by every copy's maker.
class Prefab : public Asset {
public:
    static constexpr const char* kAssetType = "Prefab";
    // Deeper trees are refused.
    static constexpr int kMaxDepth = 64;

    // The data of one object and of one of its components
    // (engine/assets/PrefabNode.h, for the code that reads or writes it).
    struct ComponentData;
    struct Node;

    // Without `textures` every sprite the template names stays unresolved,
    // without `assets` every asset it names (TemplateAssets).
    static ErrorOr<std::shared_ptr<Prefab>> FromJson(const nlohmann::json& json, std::string name,
                                                     const TemplateSprites::TextureLookup& textures = {},
                                                     const TemplateAssets::AssetLookup& assets = {});
    // The template of a live object and its children, through their
    // registered component types; with worldPlacement the root keeps the
    // object's world position, rotation and scale instead of its local ones.
    // Components of unregistered types are left out, with a warning line.
    static std::shared_ptr<Prefab> Capture(const GameObject& original, bool worldPlacement);

    explicit Prefab(Node root, TemplateSprites sprites = {}, TemplateAssets assets = {});
    ~Prefab() override;
    const Node& root() const { return *m_Root; }
    const TemplateSprites& sprites() const { return *m_Sprites; }

    // A live copy named `copyName`: built inactive, placed under `parent`
    // (with its values taken as world values when instantiateInWorldSpace),
    // then given the root's own active switch, so Awake and OnEnable run
    // once the whole copy exists with its properties. Links between its
    // objects (ComponentTypeBuilder::Reference) are set once every object
    // of the copy is made, before that switch.
    GameObject* Build(std::string copyName, Transform* parent, bool instantiateInWorldSpace) const;

private:
    std::shared_ptr<const Node> m_Root;
    std::shared_ptr<const TemplateSprites> m_Sprites;
    std::shared_ptr<const TemplateAssets> m_Assets;
};

}  // namespace Engine
