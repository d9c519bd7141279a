#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/android/AndroidSideCore.h"
#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaClassDef.h"

namespace Platform {

// Building blocks of the simulated classes' members.

// A static method without arguments that answers one device field.
template <class T>
JavaClassDef::StaticMethod DeviceGetter(std::shared_ptr<AndroidSideCore> core, T AndroidDevice::*field,
                                        std::string method) {
    return [core = std::move(core), field, method = std::move(method)](const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        return JavaValue(core->WithDevice([field](AndroidDevice& device) { return device.*field; }));
    };
}

// A static method with one argument that sets one device field.
template <class T>
JavaClassDef::StaticMethod DeviceSetter(std::shared_ptr<AndroidSideCore> core, T AndroidDevice::*field,
                                        std::string method) {
    return [core = std::move(core), field, method = std::move(method)](const JavaArgs& args) {
        auto value = JavaArgAs<T>(args, method);
        core->WithDevice([&](AndroidDevice& device) { device.*field = value; });
        return JavaValue();
    };
}

// A constructor without arguments of an object that keeps no state.
inline JavaClassDef::Constructor PlainConstructor(std::string className) {
    return [className = std::move(className)](const JavaArgs& args) {
        JavaArgsAs<>(args, className + ".<init>");
        return std::make_shared<JavaInstance>(className);
    };
}

// A message text of the Android side: {"type": type, "data": data}, compact.
std::string MessageText(const char* type, nlohmann::ordered_json data);

// The activity argument of a call: the engine's current activity and nothing else.
inline void RequireActivity(const std::shared_ptr<JavaInstance>& activity, const std::string& method) {
    if (!activity || activity->ClassName() != EnginePlayer::kActivityClassName)
        throw JavaException::IllegalArgument(method + " needs the current activity");
}

}  // namespace Platform
