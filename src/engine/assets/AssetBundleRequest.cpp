/*
 * Loads one asset of an open bundle one resume after the request was made. Start passes the
 * routine shared pointers to both the request and the bundle, so neither can go away while it
 * waits.
 */
#include "engine/assets/AssetBundleRequest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/routines/LoadingRoutines.h"

namespace Engine {

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Start(std::shared_ptr<AssetBundle> bundle,
                                                              const std::string& assetName) {
    auto request = std::make_shared<AssetBundleRequest>();
    LoadingRoutines::Start(Decode(request, std::move(bundle), assetName));
    return request;
}

Routine AssetBundleRequest::Decode(std::shared_ptr<AssetBundleRequest> request, std::shared_ptr<AssetBundle> bundle,
                                   std::string assetName) {
    co_yield nullptr;
    // Stored before Complete, so that the asset is in place once the request is done.
    request->m_Asset = bundle->LoadAsset(assetName);
    request->Complete();
}

}  // namespace Engine
