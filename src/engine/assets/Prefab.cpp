/*
 * Turns a JSON tree or a live object into a tree of nodes, and builds new objects from that tree.
 * ParseNode and CaptureNode are the two ways in; both yield the same Node data, each component
 * being a type name with its JSON properties. Build works in two passes: it first creates the
 * objects with their components and plain properties, then applies the links between them, once
 * the whole copy exists. The copy's root stays inactive until both passes are done and the parent
 * is set.
 */
#include "engine/assets/Prefab.h"

#include <set>
#include <typeindex>

#include "engine/assets/PrefabNode.h"
#include "engine/base/TypeName.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// The keys a node may have. ParseNode refuses others, so a misspelt "childern" gives an error and
// is not silently ignored.
const std::set<std::string> kNodeKeys{"name", "tag", "active", "transform", "components", "children"};

// Starts from a copy of the whole JSON object and takes out the keys handled here, so that what
// stays in `properties` is for the component's type to read. A transform may leave out its "type"
// and is then a plain "Transform"; a component may not.
ErrorOr<Prefab::ComponentData> ParseComponent(const nlohmann::json& json, bool isTransform, const std::string& owner) {
    const char* what = isTransform ? "the transform" : "a component";
    if (!json.is_object()) return Error{what + std::string(" of \"") + owner + "\" is not an object"};
    Prefab::ComponentData component;
    component.properties = json;
    auto type = json.find("type");
    if (type != json.end()) {
        if (!type->is_string() || type->get_ref<const std::string&>().empty())
            return Error{what + std::string(" of \"") + owner + "\" has a \"type\" that is not a name"};
        component.type = type->get<std::string>();
        component.properties.erase("type");
    } else if (isTransform) {
        component.type = "Transform";
    } else {
        return Error{"a component of \"" + owner + "\" has no \"type\""};
    }
    // Looked up in the copy, so the value is read before the erase, which invalidates the
    // iterator. On a transform "enabled" is not special and stays among the properties.
    auto enabled = component.properties.find("enabled");
    if (enabled != component.properties.end() && !isTransform) {
        if (!enabled->is_boolean())
            return Error{"\"enabled\" of " + component.type + " on \"" + owner + "\" is not true or false"};
        component.enabled = enabled->get<bool>();
        component.properties.erase("enabled");
    }
    return component;
}

// Reads one node and, by recursion, its children. `defaultName` serves the root, which may go
// without a "name"; a child must have its own. An error from deep in the tree is passed up
// unchanged.
ErrorOr<Prefab::Node> ParseNode(const nlohmann::json& json, std::string defaultName, int depth,
                                TemplateSprites& sprites) {
    // The root has depth 0, so a node at depth kMaxDepth still passes and its children do not.
    // This also bounds the recursion here and in the functions that later walk the parsed tree.
    if (depth > Prefab::kMaxDepth) return Error{"the tree is deeper than " + std::to_string(Prefab::kMaxDepth)};
    if (!json.is_object()) return Error{"an object of the tree is not a JSON object"};
    Prefab::Node node;
    node.name = std::move(defaultName);
    for (const auto& item : json.items())
        if (!kNodeKeys.contains(item.key()))
            return Error{"unknown key \"" + item.key() + "\" in \"" + node.name + "\""};
    if (auto name = json.find("name"); name != json.end()) {
        if (!name->is_string()) return Error{"a \"name\" is not a text"};
        node.name = name->get<std::string>();
    } else if (depth > 0) {
        return Error{"a child of the tree has no \"name\""};
    }
    if (auto tag = json.find("tag"); tag != json.end()) {
        if (!tag->is_string()) return Error{"\"tag\" of \"" + node.name + "\" is not a text"};
        node.tag = tag->get<std::string>();
    }
    if (auto active = json.find("active"); active != json.end()) {
        if (!active->is_boolean()) return Error{"\"active\" of \"" + node.name + "\" is not true or false"};
        node.active = active->get<bool>();
    }
    if (auto transform = json.find("transform"); transform != json.end()) {
        ErrorOr<Prefab::ComponentData> parsed = ParseComponent(*transform, true, node.name);
        if (!parsed) return Error{parsed.error()};
        node.transform = parsed.TakeValue();
    }
    if (auto components = json.find("components"); components != json.end()) {
        if (!components->is_array()) return Error{"\"components\" of \"" + node.name + "\" is not a list"};
        for (const nlohmann::json& entry : *components) {
            ErrorOr<Prefab::ComponentData> parsed = ParseComponent(entry, false, node.name);
            if (!parsed) return Error{parsed.error()};
            // Done on the parsed properties before TakeValue moves them into the node. The sprites
            // gather in one object shared by the whole tree, and FromJson resolves them together
            // after the parsing.
            ErrorOr<bool> named = sprites.Collect(parsed.value().properties, node.name);
            if (!named) return Error{named.error()};
            node.components.push_back(parsed.TakeValue());
        }
    }
    if (auto children = json.find("children"); children != json.end()) {
        if (!children->is_array()) return Error{"\"children\" of \"" + node.name + "\" is not a list"};
        for (const nlohmann::json& entry : *children) {
            ErrorOr<Prefab::Node> child = ParseNode(entry, {}, depth + 1, sprites);
            if (!child) return Error{child.error()};
            node.children.push_back(child.TakeValue());
        }
    }
    return node;
}

// Records an object and its children as they are now. An unregistered component is left out with a
// warning, while an unregistered transform is recorded as a plain Transform, since a node needs
// one.
Prefab::Node CaptureNode(const GameObject& object) {
    Prefab::Node node;
    node.name = object.name();
    node.tag = object.tag();
    node.active = object.activeSelf();
    const Transform& transform = *object.transform();
    // typeid on a reference to a polymorphic object gives its real type, so a class derived from
    // Transform is found as itself.
    const ComponentType* transformType = ComponentTypes::Find(typeid(transform));
    if (!transformType) {
        Debug::LogWarning("Template: the " + TypeName(typeid(transform)) + " of \"" + object.name() +
                          "\" is not registered; the copy has a Transform");
        transformType = ComponentTypes::Find("Transform");
    }
    node.transform = {transformType->name, true, ComponentTypes::Capture(*transformType, transform)};
    for (Component* component : object.GetComponents<Component>()) {
        // The list of components includes the transform, which is already in `node.transform`;
        // without this the copy would try to add it a second time.
        if (component == &transform) continue;
        const ComponentType* type = ComponentTypes::Find(typeid(*component));
        if (!type) {
            Debug::LogWarning("Template: the " + TypeName(typeid(*component)) + " of \"" + object.name() +
                              "\" is not registered; the copy goes without it");
            continue;
        }
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // The enabled flag belongs to Behaviour. A component of another kind has none and is
        // recorded as enabled.
        node.components.push_back(
            {type->name, !behaviour || behaviour->enabled(), ComponentTypes::Capture(*type, *component)});
    }
    for (int i = 0; i < transform.childCount(); ++i)
        node.children.push_back(CaptureNode(*transform.GetChild(i)->gameObject()));
    return node;
}

// The kind of transform a node names; Transform when it is unknown.
const ComponentType& TransformType(const Prefab::Node& node) {
    const ComponentType* type = ComponentTypes::Find(node.transform.type);
    // Being registered is not enough: a type without `createObject` cannot make an object, so
    // naming such a type here gives a Transform too.
    if (type && type->createObject) return *type;
    Debug::LogError("Template: \"" + node.name + "\" names the transform type \"" + node.transform.type +
                    "\", which is not registered; it gets a Transform");
    return *ComponentTypes::Find("Transform");
}

// A component of the copy whose links wait for the whole copy.
struct PendingLinks {
    const ComponentType* type;
    Component* component;
    // This and `owner` point into the node tree and own nothing. They hold because the prefab
    // keeps its tree unchanged while Build runs.
    const Prefab::ComponentData* data;
    const std::string* owner;
};

// Adds the node's components in the order of its list. A type that is unknown or cannot be added
// is logged and skipped, and the rest still go in. The ones added are noted in `links` for the
// second pass of Build, whether or not they hold links.
void AddComponents(const Prefab::Node& node, GameObject& object, std::vector<PendingLinks>& links) {
    for (const Prefab::ComponentData& data : node.components) {
        const ComponentType* type = ComponentTypes::Find(data.type);
        if (!type || !type->add) {
            Debug::LogError("Template: \"" + node.name + "\" names the component type \"" + data.type +
                            "\", which is not registered; the copy goes without it");
            continue;
        }
        Component* component = type->add(object);
        if (!component) continue;
        // Enabled is taken as the state after `add`, so just the disabled ones need a call, and of
        // those just a Behaviour can be switched off.
        if (!data.enabled)
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(false);
        ComponentTypes::Apply(*type, *component, data.properties, node.name);
        links.push_back({type, component, &data, &node.name});
    }
}

// Builds the node under `parent` (already inactive, or null for the root,
// which is made inactive here).
GameObject* BuildNode(const Prefab::Node& node, std::string name, Transform* parent, std::vector<PendingLinks>& links) {
    const ComponentType& transformType = TransformType(node);
    GameObject* object = transformType.createObject(std::move(name));
    // With false the object keeps its local placement and not its world one; the node's own
    // transform properties are then applied under the right parent.
    if (parent) object->transform()->SetParent(parent, false);
    // A child gets its own flag at once. It still does not become active in the scene, because the
    // root above it is inactive until the end of Build.
    object->SetActive(parent ? node.active : false);
    object->SetTag(node.tag);
    ComponentTypes::Apply(transformType, *object->transform(), node.transform.properties, node.name);
    AddComponents(node, *object, links);
    // Children come after the node's own components, so `links` lists a parent's components before
    // those of its children.
    for (const Prefab::Node& child : node.children) BuildNode(child, child.name, object->transform(), links);
    return object;
}

// Walks the components of the tree; the properties of the transforms are not searched for assets.
void CollectAssets(const Prefab::Node& node, TemplateAssets& assets) {
    for (const Prefab::ComponentData& component : node.components) assets.Collect(component.properties);
    for (const Prefab::Node& child : node.children) CollectAssets(child, assets);
}

}  // namespace

ErrorOr<std::shared_ptr<Prefab>> Prefab::FromJson(const nlohmann::json& json, std::string name,
                                                  const TemplateSprites::TextureLookup& textures,
                                                  const TemplateAssets::AssetLookup& assets) {
    TemplateSprites sprites;
    // `name` is copied here, not moved, as it is needed again for the prefab itself further down.
    ErrorOr<Node> root = ParseNode(json, name, 0, sprites);
    if (!root) return Error{root.error()};
    if (textures) sprites.Resolve(textures);
    TemplateAssets named;
    // Works on the finished tree, after the parsing has succeeded. Without an asset lookup the
    // names are gathered but stay unresolved.
    CollectAssets(root.value(), named);
    if (assets) named.Resolve(assets);
    auto prefab = std::make_shared<Prefab>(root.TakeValue(), std::move(sprites), std::move(named));
    prefab->SetName(std::move(name));
    return prefab;
}

std::shared_ptr<Prefab> Prefab::Capture(const GameObject& original, bool worldPlacement) {
    TemplateAssets assets;
    Node root;
    {
        // While this scope is open, the assets met during the capture go to `assets`. The inner
        // block closes it before `assets` is moved into the prefab.
        TemplateAssets::CaptureScope capture(assets);
        root = CaptureNode(original);
    }
    // Replaces the root's local values with its world ones, so that a copy without a parent stands
    // where the original does. An object at local x = 2 under an unrotated, unscaled parent at x =
    // 10 is recorded at x = 12. The children keep their local values, as they move with the root.
    if (worldPlacement) {
        const Transform& transform = *original.transform();
        root.transform.properties["localPosition"] = transform.position();
        root.transform.properties["localRotation"] = transform.rotation();
        root.transform.properties["localScale"] = transform.lossyScale();
    }
    auto prefab = std::make_shared<Prefab>(std::move(root), TemplateSprites{}, std::move(assets));
    prefab->SetName(original.name());
    return prefab;
}

// The parts are moved into shared const objects, so building copies cannot change them.
Prefab::Prefab(Node root, TemplateSprites sprites, TemplateAssets assets)
    : m_Root(std::make_shared<const Node>(std::move(root))),
      m_Sprites(std::make_shared<const TemplateSprites>(std::move(sprites))),
      m_Assets(std::make_shared<const TemplateAssets>(std::move(assets))) {}

Prefab::~Prefab() = default;

// Makes one copy. Sprites and assets are found through the two scopes, which stay open for both
// passes and close before the copy is given its parent and switched on.
GameObject* Prefab::Build(std::string copyName, Transform* parent, bool instantiateInWorldSpace) const {
    GameObject* copy = nullptr;
    {
        std::vector<PendingLinks> links;
        // The label is the prefab's own name, or the root node's name when that is empty.
        TemplateSprites::Scope spriteScope(*m_Sprites, name().empty() ? m_Root->name : name());
        TemplateAssets::Scope assetScope(*m_Assets, name().empty() ? m_Root->name : name());
        copy = BuildNode(*m_Root, std::move(copyName), nullptr, links);
        // A second loop is needed because a link may name an object built later: a component on
        // the first child can point at the last one, which does not exist yet when that component
        // is added.
        for (const PendingLinks& pending : links)
            ComponentTypes::Apply(*pending.type, *pending.component, pending.data->properties, *pending.owner,
                                  ComponentTypes::Phase::Links);
    }
    // The root was built without a parent, so `instantiateInWorldSpace` decides here whether its
    // recorded placement is kept as a world placement or read as local to the new parent.
    if (parent) copy->transform()->SetParent(parent, instantiateInWorldSpace);
    // Comes last, so that the components first become active with their properties, links and
    // parent in place. A root recorded as inactive stays so.
    copy->SetActive(m_Root->active);
    return copy;
}

}  // namespace Engine
