#include <algorithm>
#include <cmath>

#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kDeviceInfoManagerClass = "com.quorvel.mobile.nimbo.utils.DeviceInfoManager";
constexpr int kMinBrightness = 10;
constexpr int kMaxBrightness = 100;

// A static method without arguments that changes the volume by `step`, within its range.
JavaClassDef::StaticMethod VolumeStep(std::shared_ptr<AndroidSideCore> core, int step, std::string method) {
    return [core = std::move(core), step, method = std::move(method)](const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        core->WithDevice(
            [step](AndroidDevice& device) { device.volume = std::clamp(device.volume + step, 0, device.maxVolume); });
        return JavaValue();
    };
}

}  // namespace

// The phone's device information: the media volume with its steps, the
// glasses' brightness (10 to 100), the manufacturer and the free storage.
// Values outside their ranges are clamped, as the phone's settings do.
JavaClassDef DefineDeviceInfoManager(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef info;
    info.name = kDeviceInfoManagerClass;
    auto& methods = info.staticMethods;

    methods["init"] = [core](const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "init"), "init");
        core->WithDevice([](AndroidDevice& device) { device.deviceInfoInitialised = true; });
        return JavaValue();
    };
    methods["getMaxVolume"] = DeviceGetter(core, &AndroidDevice::maxVolume, "getMaxVolume");
    methods["getCurrentVolume"] = DeviceGetter(core, &AndroidDevice::volume, "getCurrentVolume");
    methods["addVolume"] = VolumeStep(core, 1, "addVolume");
    methods["reduceVolume"] = VolumeStep(core, -1, "reduceVolume");
    methods["setVolume"] = [core](const JavaArgs& args) {
        float value = JavaArgAs<float>(args, "setVolume");
        core->WithDevice([value](AndroidDevice& device) {
            // A normalised volume (0 to 1), held as the nearest step.
            float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
            device.volume = static_cast<int>(std::lround(clamped * static_cast<float>(device.maxVolume)));
        });
        return JavaValue();
    };
    methods["setMute"] = DeviceSetter(core, &AndroidDevice::muted, "setMute");
    methods["getBrightness"] = DeviceGetter(core, &AndroidDevice::brightness, "getBrightness");
    methods["setBrightness"] = [core](const JavaArgs& args) {
        int value = JavaArgAs<std::int32_t>(args, "setBrightness");
        core->WithDevice(
            [value](AndroidDevice& device) { device.brightness = std::clamp(value, kMinBrightness, kMaxBrightness); });
        return JavaValue();
    };
    methods["getManufacturer"] = DeviceGetter(core, &AndroidDevice::manufacturer, "getManufacturer");
    methods["getAvailableInternalMemorySize"] =
        DeviceGetter(core, &AndroidDevice::availableInternalMemory, "getAvailableInternalMemorySize");
    return info;
}

}  // namespace Platform
