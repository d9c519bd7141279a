#include "framework/resources/ResLoaderExtends.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Prefab.h"
#include "engine/base/TypeName.h"
#include "framework/resources/BundleRoot.h"

namespace VadevFramework {

void ResLoaderExtends::GetObjByResInfo(IResLoader* resLoader, TemplateCallback callback,
                                       const std::optional<ResLoadParam>& defaultParam) {
    std::string abPath, assetName;
    bool async = false;
    if (!resLoader) {
        if (callback) callback(abPath, assetName, nullptr);
        return;
    }
    ParseResInfo(*resLoader, defaultParam, abPath, assetName, async);
    Load(*resLoader, async, abPath, assetName, std::move(callback));
}

void ResLoaderExtends::GetObjAsyncByResInfo(IResLoader* resLoader, TemplateCallback callback,
                                            const std::optional<ResLoadParam>& defaultParam) {
    if (!resLoader) return;
    std::string abPath, assetName;
    ParseAsyncResInfo(*resLoader, defaultParam, abPath, assetName);
    Load(*resLoader, true, abPath, assetName, std::move(callback));
}

void ResLoaderExtends::Load(IResLoader& resLoader, bool async, const std::string& abPath, const std::string& assetName,
                            TemplateCallback callback) {
    std::shared_ptr<IAssetBundleLoader> loader = resLoader.AssetBundleLoader();
    if (async) {
        if (!loader) return;
        loader->GetAssetAsync<Engine::Prefab>(abPath, assetName,
                                              [abPath, assetName, callback](std::shared_ptr<Engine::Prefab> prefab) {
                                                  if (callback) callback(abPath, assetName, std::move(prefab));
                                              });
        return;
    }
    std::shared_ptr<Engine::Prefab> prefab = loader ? loader->GetAsset<Engine::Prefab>(abPath, assetName) : nullptr;
    if (callback) callback(abPath, assetName, std::move(prefab));
}

void ResLoaderExtends::ParseResInfo(const IResLoader& resLoader, const std::optional<ResLoadParam>& param,
                                    std::string& abPath, std::string& assetName, bool& async) {
    AssetLocation location = AssetLocation::StreamingAssets;
    async = false;
    ParseResLoadParam(param, location, async);
    ParseResInfoAttribute(resLoader, abPath, assetName, async, location);
    GenerateDefaultResInfo(resLoader, abPath, assetName);
    GenerateAbPath(location, abPath, async);
}

void ResLoaderExtends::ParseAsyncResInfo(const IResLoader& resLoader, const std::optional<ResLoadParam>& param,
                                         std::string& abPath, std::string& assetName) {
    AssetLocation location = AssetLocation::StreamingAssets;
    bool async = true;
    ParseResLoadParam(param, location, async);
    ParseResInfoAttribute(resLoader, abPath, assetName, async, location);
    GenerateDefaultResInfo(resLoader, abPath, assetName);
    GenerateAbPath(location, abPath, true);
}

void ResLoaderExtends::ParseResLoadParam(const std::optional<ResLoadParam>& param, AssetLocation& location,
                                         bool& async) {
    if (!param) return;
    location = param->location;
    async = param->async;
}

void ResLoaderExtends::ParseResInfoAttribute(const IResLoader& resLoader, std::string& abPath, std::string& assetName,
                                             bool& async, AssetLocation& location) {
    const ResInfoAttribute* info = resLoader.ResInfo();
    if (!info) return;
    abPath = info->abPath;
    assetName = info->assetName;
    async = info->async;
    location = info->location;
}

void ResLoaderExtends::GenerateDefaultResInfo(const IResLoader& resLoader, std::string& abPath,
                                              std::string& assetName) {
    std::string name = ClassName(resLoader);
    if (abPath.empty()) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        abPath = "AssetBundle/" + lower + ".assetbundle";
    }
    if (assetName.empty()) assetName = name;
}

void ResLoaderExtends::GenerateAbPath(AssetLocation location, std::string& abPath, bool async) {
    if (location != AssetLocation::StreamingAssets && location != AssetLocation::PersistentDataPath) return;
    abPath = BundleRoot(location, !async) + "/" + abPath;
}

std::string ResLoaderExtends::ClassName(const IResLoader& resLoader) {
    std::string full = Engine::TypeName(typeid(resLoader));
    full = full.substr(0, full.find('<'));  // a template's arguments are not part of its name
    size_t dot = full.find_last_of('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace VadevFramework
