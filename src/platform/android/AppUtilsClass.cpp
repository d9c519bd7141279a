/*
 * Defines a Java class whose one static method, isAppInstalled, answers from the shared device
 * state. The method holds the core by shared pointer, so it stays usable as long as the definition
 * lives.
 */
#include <nlohmann/json.hpp>

#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kAppUtilsClass = "com.quorvel.glass.mobileapp.lib.util.AppUtils";

}  // namespace

// Whether a package is installed on the phone (a known package or one of the app manager's apps).
JavaClassDef DefineAppUtils(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef utils;
    utils.name = kAppUtilsClass;
    utils.constructor = PlainConstructor(kAppUtilsClass);
    utils.staticMethods["isAppInstalled"] = [core](const JavaArgs& args) {
        auto [activity, package] = JavaArgsAs<std::shared_ptr<JavaInstance>, std::string>(args, "isAppInstalled");
        RequireActivity(activity, "isAppInstalled");
        const std::string& name = package;
        return JavaValue(core->WithDevice([&](AndroidDevice& device) {
            // Both sources are read under one lock. A name in the package set needs no scan; an
            // app record without a "packageName" counts as the empty name.
            if (device.installedPackages.count(name) > 0) return true;
            for (const auto& app : device.installedApps)
                if (app.value("packageName", std::string()) == name) return true;
            return false;
        }));
    };
    return utils;
}

}  // namespace Platform
