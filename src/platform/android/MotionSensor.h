#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/java/JavaProxy.h"

namespace Platform {

// The phone's motion sensor behind the simulated GyoHelper class: once the
// shell has initialised it, handed it a callback (an IMUDataCallback proxy)
// and resumed it, each orientation sample fed to it is handed to the
// callback's onQuaternion(q0, q1, q2, q3) on the sensor's own thread, one
// at a time and in order. Samples fed while it is not running (not
// initialised, no callback, paused) are dropped, as a paused sensor reports
// nothing. Every member may be called from any thread; Stop joins the
// thread (its owner's thread).
class MotionSensor {
public:
    using Quaternion = std::array<float, 4>;

    MotionSensor() = default;
    ~MotionSensor() { Stop(); }
    MotionSensor(const MotionSensor&) = delete;
    MotionSensor& operator=(const MotionSensor&) = delete;

    void Start();
    // Drops what is queued and joins the thread; the sensor state starts over.
    void Stop();

    // GyoHelper's calls.
    void InitSensor();
    void SetCallback(std::shared_ptr<JavaProxy> callback);
    void OnResumed();
    void OnPause();
    void Reset();

    // A sample from the device; false when dropped.
    bool Feed(const Quaternion& sample);
    // Returns once every fed sample has been handed over (at once when not started).
    void WaitIdle();

    bool IsRunning() const;
    int Resets() const;

private:
    void Run();

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Quaternion> m_Queue;
    std::shared_ptr<JavaProxy> m_Callback;
    bool m_Initialised = false;
    bool m_Resumed = false;
    bool m_Open = false;
    bool m_Delivering = false;
    int m_Resets = 0;
    std::thread m_Thread;
};

}  // namespace Platform
