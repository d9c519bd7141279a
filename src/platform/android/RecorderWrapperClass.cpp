#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kRecorderWrapperClass = "com.quorvel.avatar.RecorderWrapper";

}  // namespace

// The lip sync's handle on the recorder (AvatarRecorder): made without
// arguments; getByteData hands out the latest recorded buffer (null before
// the first).
JavaClassDef DefineRecorderWrapper(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef wrapper;
    wrapper.name = kRecorderWrapperClass;
    wrapper.constructor = PlainConstructor(kRecorderWrapperClass);
    wrapper.methods["getByteData"] = [core](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, "getByteData");
        return core->WithDevice([](AndroidDevice& device) {
            return device.recorderBuffer ? JavaValue(*device.recorderBuffer) : JavaValue();
        });
    };
    return wrapper;
}

}  // namespace Platform
