/*
 * Keeps the view framework's defaults in one static object, built on the first call to a getter or
 * setter, at which point it copies ParentParam::Default.
 */
#include "ui/views/UISetting.h"

#include "framework/resources/ResManager.h"

namespace VadevFramework {
namespace {

struct Settings {
    std::shared_ptr<IAssetBundleLoader> loader;
    AssetLocation location = AssetLocation::StreamingAssets;
    ResLoadParam loadParam = ResLoadParam::Default;
    std::optional<ParentParam> parentParam = ParentParam::Default;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

}  // namespace

std::shared_ptr<IAssetBundleLoader> UISetting::DefaultAssetBundleLoader() {
    Settings& settings = TheSettings();
    // The empty deleter lets the singleton travel as a shared_ptr without being deleted when the
    // last copy goes. The result is stored, so later reads return the same pointer. Installing a
    // null loader makes the next read fall back to the resource manager again.
    if (!settings.loader)  // the singleton lives for the process: not owned here
        settings.loader = std::shared_ptr<IAssetBundleLoader>(&ResManager::Instance(), [](IAssetBundleLoader*) {});
    return settings.loader;
}

void UISetting::SetDefaultAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) {
    TheSettings().loader = std::move(loader);
}

AssetLocation UISetting::DefaultAssetLocation() { return TheSettings().location; }

void UISetting::SetDefaultAssetLocation(AssetLocation location) { TheSettings().location = location; }

ResLoadParam UISetting::DefaultAssetLoadParam() { return TheSettings().loadParam; }

void UISetting::SetDefaultAssetLoadParam(ResLoadParam param) { TheSettings().loadParam = param; }

std::optional<ParentParam> UISetting::DefaultParentParam() { return TheSettings().parentParam; }

void UISetting::SetDefaultParentParam(std::optional<ParentParam> param) {
    TheSettings().parentParam = std::move(param);
}

}  // namespace VadevFramework
