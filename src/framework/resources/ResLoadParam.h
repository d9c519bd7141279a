#pragma once

#include "framework/resources/AssetLocation.h"

namespace VadevFramework {

// How a caller asks for a class's template: at once or over frames, and from where.
struct ResLoadParam {
    ResLoadParam(bool overFrames, AssetLocation where) : async(overFrames), location(where) {}

    static const ResLoadParam Default;

    bool async;
    AssetLocation location;
};

inline const ResLoadParam ResLoadParam::Default{false, AssetLocation::StreamingAssets};

}  // namespace VadevFramework
