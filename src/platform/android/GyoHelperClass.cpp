#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kGyoHelperClass = "com.quorvel.imucontrol.GyoHelper";

}  // namespace

// The phone's motion sensor helper: made without arguments; initSensor,
// setCallback(IMUDataCallback), onResumed, reset and onPause drive the
// sensor, which reports orientation samples to the callback from its own
// thread while resumed.
JavaClassDef DefineGyoHelper(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef helper;
    helper.name = kGyoHelperClass;
    helper.constructor = PlainConstructor(kGyoHelperClass);
    auto plain = [core](void (MotionSensor::*call)(), std::string method) {
        return [core, call, method = std::move(method)](JavaInstance&, const JavaArgs& args) {
            JavaArgsAs<>(args, method);
            (core->Sensor().*call)();
            return JavaValue();
        };
    };
    helper.methods["initSensor"] = plain(&MotionSensor::InitSensor, "initSensor");
    helper.methods["onResumed"] = plain(&MotionSensor::OnResumed, "onResumed");
    helper.methods["onPause"] = plain(&MotionSensor::OnPause, "onPause");
    helper.methods["reset"] = plain(&MotionSensor::Reset, "reset");
    helper.methods["setCallback"] = [core](JavaInstance&, const JavaArgs& args) {
        auto callback = JavaArgAs<std::shared_ptr<JavaProxy>>(args, "setCallback");
        if (!callback || callback->JavaInterface() != "com.quorvel.imucontrol.IMUDataCallback")
            throw JavaException::IllegalArgument("setCallback needs an IMUDataCallback");
        core->Sensor().SetCallback(std::move(callback));
        return JavaValue();
    };
    return helper;
}

}  // namespace Platform
