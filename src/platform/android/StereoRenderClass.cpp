#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/AtomicFileWrite.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kStereoRenderClass = "com.quorvel.glass.display.StereoRender";
constexpr const char* kStereoRenderFile = "StereoRender.txt";

std::filesystem::path DistanceFile() {
    return std::filesystem::path(Engine::Application::persistentDataPath()) / kStereoRenderFile;
}

// The distance kept in the data folder, or the glasses' factory distance
// when there is none or it does not read as a finite number.
float StoredDistance(float factory) {
    std::ifstream file(DistanceFile());
    std::string text;
    if (!file || !std::getline(file, text)) return factory;
    float value = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Engine::Debug::LogWarning("StereoRender: " + DistanceFile().string() +
                                  " is no distance; the factory one holds");
        return factory;
    }
    return value;
}

void StoreDistance(float value) {
    std::ostringstream text;
    text.precision(9);
    text << value;
    if (auto written = Engine::AtomicFileWrite::Replace(DistanceFile(), text.str()); !written)
        Engine::Debug::LogWarning("StereoRender: the distance is not kept: " + written.error());
}

}  // namespace

// The glasses' stereo-rendering plug-in: the inter-lens distance the
// picture is drawn for (in metres), which it keeps in the data folder
// across runs as the glasses keep their own calibration, and the reload of
// its device parameters, which it counts. The distance is read from the
// folder when the side starts.
JavaClassDef DefineStereoRender(const std::shared_ptr<AndroidSideCore>& core) {
    core->WithDevice(
        [](AndroidDevice& device) { device.interLensDistance = StoredDistance(device.interLensDistance); });
    JavaClassDef stereo;
    stereo.name = kStereoRenderClass;
    stereo.staticMethods["getInterLensDistance"] =
        DeviceGetter(core, &AndroidDevice::interLensDistance, "getInterLensDistance");
    stereo.staticMethods["setInterLensDistance"] = [core](const JavaArgs& args) {
        float value = JavaArgAs<float>(args, "setInterLensDistance");
        if (!std::isfinite(value)) throw JavaException::IllegalArgument("setInterLensDistance: not a distance");
        core->WithDevice([value](AndroidDevice& device) { device.interLensDistance = value; });
        StoreDistance(value);
        return JavaValue();
    };
    stereo.staticMethods["reloadDeviceParams"] = [core](const JavaArgs& args) {
        JavaArgsAs<>(args, "reloadDeviceParams");
        core->WithDevice([](AndroidDevice& device) { ++device.stereoReloads; });
        return JavaValue();
    };
    return stereo;
}

}  // namespace Platform
