#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// The dependency table of a build's bundles, kept as the asset
// "AssetBundleManifest" of the manifest bundle "AssetBundle/AssetBundle".
// Bundles are named by their file names ("desktopview.assetbundle"); each
// lists the bundles it needs directly. Stored as JSON:
//
//   {"bundles": {"desktopview.assetbundle": ["shader.assetbundle"], "shader.assetbundle": []}}
//
// Immutable once read.
class AssetBundleManifest : public Asset {
public:
    static constexpr const char* kAssetType = "AssetBundleManifest";

    static ErrorOr<std::shared_ptr<AssetBundleManifest>> FromJson(const nlohmann::json& json, std::string name);
    nlohmann::json ToJson() const;

    explicit AssetBundleManifest(std::map<std::string, std::vector<std::string>> dependencies);

    // Every bundle of the build, in name order.
    std::vector<std::string> GetAllAssetBundles() const;
    // What the bundle names itself, in its order; empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(const std::string& assetBundleName) const;
    // Everything the bundle needs, directly or through other bundles: each
    // bundle once, a bundle's own needs before it, the bundle itself never
    // (a cycle in the table ends where it comes back). Time linear in the
    // table's size, whatever the depth of the chain.
    std::vector<std::string> GetAllDependencies(const std::string& assetBundleName) const;

private:
    std::map<std::string, std::vector<std::string>> m_Dependencies;
};

}  // namespace Engine
