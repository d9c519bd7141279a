#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Routine.h"

namespace Engine {

class AssetBundle;

// An asynchronous load of one asset of an open bundle
// (AssetBundle::LoadAssetAsync): the asset is decoded in the frame after the
// request was made, and the request is done with it, or with nothing as
// AssetBundle::LoadAsset would give. The request keeps its bundle object
// alive until then. Main thread only.
class AssetBundleRequest : public AsyncOperation {
public:
    // Null until done, and when nothing was loaded.
    const std::shared_ptr<Asset>& asset() const { return m_Asset; }

private:
    friend class AssetBundle;

    static std::shared_ptr<AssetBundleRequest> Start(std::shared_ptr<AssetBundle> bundle, const std::string& assetName);
    static Routine Decode(std::shared_ptr<AssetBundleRequest> request, std::shared_ptr<AssetBundle> bundle,
                          std::string assetName);

    std::shared_ptr<Asset> m_Asset;
};

}  // namespace Engine
