#include "shell/android/ShockLogic.h"

#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaClass.h"

namespace Nimbo {
namespace {

using Platform::JavaObject;

constexpr const char* kVibratorControllerClass = "com.quorvel.glass.mobileapp.lib.orrin.VibratorController";

JavaObject& vc() {
    static JavaObject controller;
    return controller;
}

}  // namespace

const JavaObject& ShockLogic::VibratorControllerObj() {
    if (vc().IsNull()) {
        Platform::JavaClass m_VibratorController(Platform::EnginePlayer::kClassName);
        auto activity = m_VibratorController.GetStatic<JavaObject>(Platform::EnginePlayer::kCurrentActivity);
        vc() = JavaObject::New(kVibratorControllerClass, activity);
    }
    return vc();
}

void ShockLogic::StartShock(int time) {
    if (const JavaObject& controller = VibratorControllerObj(); !controller.IsNull())
        controller.Call("StartShock", time);
}

void ShockLogic::StartCycleShock(const Platform::JavaLongArray& pattern, int repeat) {
    if (const JavaObject& controller = VibratorControllerObj(); !controller.IsNull())
        controller.Call("StartCycleShock", pattern, repeat);
}

void ShockLogic::StartOneShock(int milliseconds, int amplitude) {
    if (const JavaObject& controller = VibratorControllerObj(); !controller.IsNull())
        controller.Call("StartOneShock", milliseconds, amplitude);
}

void ShockLogic::Reset() { vc() = JavaObject(); }

}  // namespace Nimbo
