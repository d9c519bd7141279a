#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidSideCore.h"
#include "platform/java/JavaValue.h"

namespace Platform {

struct JavaCallRecord;

// The simulated Android side of the phone app: a peer of the shell, not a
// test double. While it runs, its Java classes (SimulatedClasses.h) are
// defined in the Java runtime and answer the shell's bridge calls from the
// device state; every call into them is journaled (a long run keeps the
// latest: Engine::AppendToJournal). Its own Java thread hands
// incoming messages, one at a time and in order, to the message listener
// that the shell gave to the message manager's init: messages sent by a test
// or the host with SendMessage, and the answers its classes post themselves.
// One side runs at a time. Start, Stop and the destructor belong to its
// owner's thread; everything else may be called from any thread.
class AndroidSide {
public:
    AndroidSide();
    ~AndroidSide();
    AndroidSide(const AndroidSide&) = delete;
    AndroidSide& operator=(const AndroidSide&) = delete;

    // Defines the classes, journals every bridge call from now on and
    // starts the Java thread.
    void Start();
    // Removes the classes, stops journaling and joins the thread; messages
    // not yet delivered are dropped.
    void Stop();
    bool IsRunning() const { return m_Thread.joinable(); }

    // Queues a message text for the Java thread to deliver. Without a
    // listener it is dropped with a warning.
    void SendMessage(std::string json);
    // The wearer says `speech` to the offline recogniser (OfflineRecogniser::Hear).
    bool Say(const std::string& speech);
    // The phone turns a mirrored app: its windows' size follows
    // (AndroidDevice::appOrientations) and the shell is told with the
    // message "ROTATION" {"PackageName", "ROTATION"}.
    void RotateApp(const std::string& package, int orientation);
    // Returns once every queued message has been handed to the listener
    // (at once while the side is not running).
    void WaitIdle();

    // An orientation sample of the phone's motion sensor, handed to the
    // shell's IMUDataCallback on the sensor's thread; false when the sensor
    // is not running (see MotionSensor).
    bool FeedQuaternion(const MotionSensor::Quaternion& sample) { return m_Core->Sensor().Feed(sample); }
    void WaitSensorIdle() { m_Core->Sensor().WaitIdle(); }
    const MotionSensor& Sensor() const { return m_Core->Sensor(); }

    AndroidDevice Device() const;
    template <class F>
    void ChangeDevice(F&& change) {
        m_Core->WithDevice([&](AndroidDevice& device) { change(device); });
    }
    bool HasListener() const { return m_Core->Listener() != nullptr; }

    std::vector<JavaCallRecord> Calls() const;
    // The texts the shell gave to onOrrinMessageReceive, in order.
    std::vector<std::string> SentTexts() const;
    void ClearJournal() { m_Core->ClearJournal(); }
    // Told of every journaled call, on the calling thread.
    void SetObserver(AndroidSideCore::Observer observer) { m_Core->SetObserver(std::move(observer)); }

private:
    void RunJavaThread();
    void Deliver(const std::shared_ptr<JavaProxy>& listener, std::string message, JavaArgs& args);

    std::shared_ptr<AndroidSideCore> m_Core;
    std::vector<std::string> m_DefinedClasses;
    std::thread m_Thread;
};

}  // namespace Platform
