#pragma once

#include <memory>
#include <optional>

#include "framework/resources/AssetLocation.h"
#include "framework/resources/IAssetBundleLoader.h"
#include "framework/resources/ResLoadParam.h"
#include "ui/views/ParentParam.h"

namespace VadevFramework {

// The view framework's defaults, read by every view when it first needs
// them: the bundle loader (the resource manager, ResManager, unless another
// is installed, as start-up may), the location and
// load parameters of templates (at once, from the package) and the parent
// node (ParentParam::Default; with none set, views still look for
// "Canvas"). The resource manager is first touched when the loader is
// first read. Main thread only.
class UISetting {
public:
    static std::shared_ptr<IAssetBundleLoader> DefaultAssetBundleLoader();
    static void SetDefaultAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader);
    static AssetLocation DefaultAssetLocation();
    static void SetDefaultAssetLocation(AssetLocation location);
    static ResLoadParam DefaultAssetLoadParam();
    static void SetDefaultAssetLoadParam(ResLoadParam param);
    static std::optional<ParentParam> DefaultParentParam();
    static void SetDefaultParentParam(std::optional<ParentParam> param);
};

}  // namespace VadevFramework
