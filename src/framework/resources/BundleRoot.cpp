#include "framework/resources/BundleRoot.h"

#include "framework/files/EngineDir.h"

namespace VadevFramework {

std::string BundleRoot(AssetLocation location, bool sync) {
    if (location == AssetLocation::PersistentDataPath) return EngineDir::PersistentData();
    return sync ? EngineDir::StreamingAssets() : EngineDir::StreamingAssetsAsync();
}

}  // namespace VadevFramework
