#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/LocalFiles.h"

namespace Engine {

void Resources::UnloadUnusedAssets() {
    // No asset is held by the store yet; the request is counted so that the
    // order of release against the pause notice can be observed.
    ++s_UnloadRequests;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    if (path.empty() || HasParentSegment(path)) {
        Debug::LogError("Resources: refused the resource name \"" + path + "\"");
        return nullptr;
    }
    const std::string folder = Application::streamingAssetsPath() + "/Resources/";
    for (const char* extension : {".json", ".txt"}) {
        std::string error;
        std::optional<std::string> text = ReadWholeFile(folder + path + extension, error);
        if (!error.empty()) {
            Debug::LogError("Resources: " + error);
            return nullptr;
        }
        if (!text) continue;
        auto asset = std::make_shared<TextAsset>(std::move(*text));
        asset->SetName(path);
        return asset;
    }
    return nullptr;
}

}  // namespace Engine
