/*
 * Defines the Java class whose static getSystemInfo answers the device's system information text
 * to a caller that passes the activity.
 */
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kDeviceUtilClass = "com.quorvel.glass.mobileapp.lib.util.DeviceUtil";

}  // namespace

// The phone's system information text, as the settings pages show it.
JavaClassDef DefineDeviceUtil(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef util;
    util.name = kDeviceUtilClass;
    util.constructor = PlainConstructor(kDeviceUtilClass);
    util.staticMethods["getSystemInfo"] = [core](const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "getSystemInfo"), "getSystemInfo");
        // The lambda returns the text by value, so it is copied inside WithDevice and no reference
        // to the device state gets out.
        return JavaValue(core->WithDevice([](AndroidDevice& device) { return device.systemInfo; }));
    };
    return util;
}

}  // namespace Platform
