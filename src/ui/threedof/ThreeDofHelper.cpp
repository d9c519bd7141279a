/*
 * Passes start, stop and reset calls to one lazily made Java object, and turns the samples coming
 * back through a proxy into quaternions for subscribers. Init has to run for samples to arrive,
 * since it sets up the sensor and hands over the callback.
 */
#include "ui/threedof/ThreeDofHelper.h"

#include <memory>

#include "platform/java/JavaClassDef.h"

namespace VadevFramework {
namespace {

Platform::JavaObject& Object() {
    static Platform::JavaObject object;
    return object;
}

}  // namespace

const Platform::JavaObject& ThreeDofHelper::jo() {
    // Also makes a new object after Forget, which leaves a null one behind.
    if (Object().IsNull()) Object() = Platform::JavaObject::New(kClassName);
    return Object();
}

void ThreeDofHelper::Forget() { Object() = Platform::JavaObject(); }

QuaternionNotice& ThreeDofHelper::iMUQuatertionDelegate() {
    static QuaternionNotice notice;
    return notice;
}

void ThreeDofHelper::Init() {
    jo().Call("initSensor");
    SetDataCallback();
}

void ThreeDofHelper::SetDataCallback() {
    jo().Call("setCallback", std::shared_ptr<Platform::JavaProxy>(std::make_shared<IMUCallback>()));
}

void ThreeDofHelper::OnStart() { jo().Call("onResumed"); }

void ThreeDofHelper::Reset() { jo().Call("reset"); }

void ThreeDofHelper::OnStop() { jo().Call("onPause"); }

void ThreeDofHelper::OnQuaternion(float q0, float q1, float q2, float q3) {
    QuaternionNotice& notice = iMUQuatertionDelegate();
    // The glm constructor takes w first, hence q3 in front. If the last subscriber leaves after
    // the check, Invoke just finds an empty list.
    if (notice.HasSubscribers()) notice.Invoke(glm::quat(q3, q0, q1, -q2));
}

Platform::JavaValue ThreeDofHelper::IMUCallback::Invoke(const std::string& methodName, const Platform::JavaArgs& args) {
    // Only onQuaternion is handled here; other method names go to the base proxy.
    if (methodName != "onQuaternion") return JavaProxy::Invoke(methodName, args);
    auto [q0, q1, q2, q3] = Platform::JavaArgsAs<float, float, float, float>(args, "onQuaternion");
    OnQuaternion(q0, q1, q2, q3);
    return Platform::JavaValue();
}

}  // namespace VadevFramework
