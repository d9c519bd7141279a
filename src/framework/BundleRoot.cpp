#include "framework/BundleRoot.h"

#include "engine/Application.h"

namespace VadevFramework {

std::string BundleRoot(AssetLocation location, bool /*sync*/) {
    if (location == AssetLocation::PersistentDataPath) return "file://" + Engine::Application::persistentDataPath();
    return Engine::Application::streamingAssetsPath();
}

}  // namespace VadevFramework
