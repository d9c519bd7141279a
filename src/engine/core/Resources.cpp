#include "engine/core/Resources.h"

#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/base/LocalFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Asset>>& BuiltIn() {
    static std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    return assets;
}

}  // namespace

void Resources::Add(const std::string& name, std::shared_ptr<Asset> asset) { BuiltIn()[name] = std::move(asset); }

std::shared_ptr<Asset> Resources::Find(const std::string& name) {
    auto found = BuiltIn().find(name);
    return found == BuiltIn().end() ? nullptr : found->second;
}

void Resources::UnloadUnusedAssets() {
    // The added assets are the app's own and stay; the loaded bundles let go
    // of what they decoded and nobody holds. The request is counted so that
    // the order of release against the pause notice can be observed.
    ++s_UnloadRequests;
    AssetBundle::ReleaseUnusedAssets();
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    if (path.empty() || HasParentSegment(path)) {
        Debug::LogError("Resources: refused the resource name \"" + path + "\"");
        return nullptr;
    }
    const std::string folder = Application::streamingAssetsPath() + "/Resources/";
    for (const char* extension : {".json", ".txt"}) {
        ErrorOr<std::optional<std::string>> text = ReadWholeFile(folder + path + extension);
        if (!text) {
            Debug::LogError("Resources: " + text.error());
            return nullptr;
        }
        if (!text.value()) continue;
        auto asset = std::make_shared<TextAsset>(std::move(*text.value()));
        asset->SetName(path);
        return asset;
    }
    return nullptr;
}

void Resources::Reset() {
    s_UnloadRequests = 0;
    BuiltIn().clear();
}

}  // namespace Engine
