/*
 * Runs each plug-in call through StereoGuarded, which opens the Java class, hands it to a small
 * lambda and turns an exception into a log line and false.
 */
#include "settings/stored/StereoRender.h"

#include <exception>

#include "framework/util/UniError.h"
#include "platform/java/JavaClass.h"

namespace Nimbo {
namespace {

constexpr const char* kStereoRenderClass = "com.quorvel.glass.display.StereoRender";

template <class F>
bool StereoGuarded(const char* func, F&& call) {
    try {
        // The class is looked up inside the try, so a missing class is reported in the same way as
        // a failing call.
        call(Platform::JavaClass(kStereoRenderClass));
        return true;
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("StereoRender", func, error.what());
        return false;
    }
}

}  // namespace

std::optional<float> StereoRender::GetInterLensDistance() {
    // This 0 is not returned on failure; the caller gets nullopt and can tell "no reading" from a
    // distance of 0.
    float distance = 0;
    if (!StereoGuarded("GetInterLensDistance", [&](const Platform::JavaClass& stereo) {
            distance = stereo.CallStatic<float>("getInterLensDistance");
        }))
        return std::nullopt;
    return distance;
}

bool StereoRender::SetInterLensDistance(float distance) {
    return StereoGuarded("SetInterLensDistance", [&](const Platform::JavaClass& stereo) {
        stereo.CallStatic("setInterLensDistance", distance);
    });
}

void StereoRender::ReloadDeviceParams() {
    // The result is dropped, so a failed reload shows only in the log.
    StereoGuarded("ReloadDeviceParams",
                  [](const Platform::JavaClass& stereo) { stereo.CallStatic("reloadDeviceParams"); });
}

}  // namespace Nimbo
