#pragma once

#include <optional>

namespace Nimbo {

// The glasses' stereo-rendering plug-in, reached through the Java bridge
// (com.quorvel.glass.display.StereoRender): the inter-lens distance the
// picture is drawn for and the reload of its device parameters. A bridge
// failure is logged ("## Uni Error ## Cls:StereoRender ...") and the call
// yields nothing. Main thread only.
class StereoRender {
public:
    StereoRender() = delete;

    static std::optional<float> GetInterLensDistance();
    static bool SetInterLensDistance(float distance);
    static void ReloadDeviceParams();
};

}  // namespace Nimbo
