#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace Engine {

// The assets a template's components draw with (a skinned mesh renderer's
// mesh and materials), named in their properties by the asset's name in
// the template's bundle:
//
//   "sharedMesh": {"asset": "BodyMesh"}
//
// The template's reader collects the names (Collect), its bundle resolves
// them once when the template is decoded (Resolve), and each copy's
// properties take the same asset objects while the copy is built (Scope,
// Find): every copy of a template shares its meshes and materials. A copy
// of a live object (Prefab::Capture) keeps the live objects' assets the
// same way (CaptureScope, Refer). A name that did not resolve gives, at
// each copy, an error line and no asset. Main thread only.
class TemplateAssets {
public:
    // An asset of the template's bundle by name; null when there is none.
    using AssetLookup = std::function<std::shared_ptr<Asset>(const std::string& name)>;

    // Whether the JSON is a reference ({"asset": name}).
    static bool IsReference(const nlohmann::json& json);
    // Notes every reference in a component's properties, at any depth.
    void Collect(const nlohmann::json& properties);
    void Resolve(const AssetLookup& assets);

    // Makes these assets the source of Find while it lives (the copy of
    // `templateName` being built); scopes nest.
    class Scope {
    public:
        Scope(const TemplateAssets& assets, std::string templateName);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class TemplateAssets;
        const TemplateAssets* m_Assets;
        std::string m_TemplateName;
        const Scope* m_Outer;
    };
    // While it lives, Refer adds the assets of the live object being
    // captured to `assets`.
    class CaptureScope {
    public:
        explicit CaptureScope(TemplateAssets& assets);
        ~CaptureScope();
        CaptureScope(const CaptureScope&) = delete;
        CaptureScope& operator=(const CaptureScope&) = delete;

    private:
        friend class TemplateAssets;
        TemplateAssets* m_Assets;
        CaptureScope* m_Outer;
    };

    // The asset a reference names in the template being built; null for
    // null, and null with an error line when it did not resolve, no
    // template is being built (Find<T>: null also when it is no T). Raises
    // nlohmann::json::type_error when the JSON is not a reference.
    static std::shared_ptr<Asset> Find(const nlohmann::json& reference);
    template <class T>
    static std::shared_ptr<T> Find(const nlohmann::json& reference) {
        return std::dynamic_pointer_cast<T>(Find(reference));
    }
    // The reference to a live asset for the template being captured: null
    // for a null asset or outside a capture.
    static nlohmann::json Refer(const std::shared_ptr<Asset>& asset);

private:
    void CollectValue(const nlohmann::json& value, int depth);

    std::map<std::string, std::shared_ptr<Asset>> m_Assets;  // by name; null until resolved

    static inline const Scope* s_Current = nullptr;
    static inline CaptureScope* s_Capture = nullptr;
};

}  // namespace Engine
