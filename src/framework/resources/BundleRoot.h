#pragma once

#include <string>

#include "framework/resources/AssetLocation.h"

namespace VadevFramework {

// The folder (or URL) that bundle paths of a location are joined under:
// the app's data folder as a "file://" URL, or the package's asset folder
// for direct file access (sync) or for the engine's asynchronous requests.
// On this platform both package forms are the engine's streaming-assets
// folder. The one place the resource loaders learn where the package lies.
std::string BundleRoot(AssetLocation location, bool sync);

}  // namespace VadevFramework
