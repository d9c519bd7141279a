#pragma once

#include <string>

#include "framework/resources/AssetLocation.h"

namespace VadevFramework {

// Names the bundle and asset of a class's template, and how it is loaded,
// where the defaults ("AssetBundle/<class in lower case>.assetbundle", the
// class's name) do not fit. A class carries one as a static descriptor that
// its IResLoader::ResInfo returns; subclasses inherit it unless they carry
// their own:
//
//   class SubWebGroupView : public ... {
//   public:
//       static inline const ResInfoAttribute kResInfo{"AssetBundle/webview.assetbundle", "SubWebGroupView"};
//       const ResInfoAttribute* ResInfo() const override { return &kResInfo; }
//   };
struct ResInfoAttribute {
    ResInfoAttribute() = default;
    ResInfoAttribute(std::string bundlePath, std::string name)
        : abPath(std::move(bundlePath)), assetName(std::move(name)) {}
    ResInfoAttribute(std::string bundlePath, std::string name, bool overFrames, AssetLocation where)
        : abPath(std::move(bundlePath)), assetName(std::move(name)), async(overFrames), location(where) {}

    std::string abPath;
    std::string assetName;
    bool async = false;
    AssetLocation location = AssetLocation::StreamingAssets;
};

}  // namespace VadevFramework
