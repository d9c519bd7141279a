#pragma once

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "ui/threedof/QuaternionNotice.h"

namespace VadevFramework {

// The bridge to the phone's motion sensor (the Android side's GyoHelper).
// The Java object is made on the first call that needs it and kept. The
// sensor reports orientations through an IMUDataCallback proxy on its own
// thread; each becomes the quaternion (q0, q1, -q2, q3) (x, y, z, w: the
// third component negated) raised on iMUQuatertionDelegate on that thread
// when it has subscribers. Bridge failures reach the caller. The calls are
// main thread only.
class ThreeDofHelper {
public:
    static constexpr const char* kClassName = "com.quorvel.imucontrol.GyoHelper";
    static constexpr const char* kCallbackInterface = "com.quorvel.imucontrol.IMUDataCallback";

    ThreeDofHelper() = delete;

    // "initSensor", then SetDataCallback.
    static void Init();
    // "setCallback" with a new IMUDataCallback.
    static void SetDataCallback();
    static void OnStart();  // "onResumed"
    static void Reset();    // "reset"
    static void OnStop();   // "onPause"

    static QuaternionNotice& iMUQuatertionDelegate();
    // What the callback does with one sample (the sensor's thread).
    static void OnQuaternion(float q0, float q1, float q2, float q3);
    // Forgets the Java object (tests: a new Android side).
    static void Forget();

    // The IMUDataCallback proxy: onQuaternion(float, float, float, float).
    class IMUCallback final : public Platform::JavaProxy {
    public:
        IMUCallback() : JavaProxy(kCallbackInterface) {}
        Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override;
    };

private:
    static const Platform::JavaObject& jo();
};

}  // namespace VadevFramework
