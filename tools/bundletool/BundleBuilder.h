#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace NimboTools {

// Builds the app's asset bundles from their readable sources
// (docs/ASSET_BUNDLES.md). Every folder under the source root that holds a
// "bundle.json" is one bundle, written to the same relative folder of the
// output with ".assetbundle" added ("desktopview/" gives
// "desktopview.assetbundle", "scenes/main/" gives "scenes/main.assetbundle");
// its assets are the folder's other files, typed by their endings. The
// manifest bundle "AssetBundle" is written last, so its presence marks a
// complete build. Template and material sources are checked by the same
// decoders the engine loads them with, so a broken source fails the build;
// so does a sprite a template names that no texture of its bundle, or of a
// bundle it depends on, provides.
class BundleBuilder {
public:
    // The output folder is emptied first. Gives the bundle paths written
    // (relative to the output), or the first fault found, naming its file.
    static Engine::ErrorOr<std::vector<std::string>> Build(const std::filesystem::path& sources,
                                                           const std::filesystem::path& output);
};

}  // namespace NimboTools
