/*
 * Runs one worker thread that takes orientation samples from a queue and hands them to a Java
 * callback. Feed queues a sample and wakes Run, which delivers it with the lock released; WaitIdle
 * blocks until the queue is empty and no delivery is under way. One mutex guards the queue, the
 * flags and the callback, and clearing m_Open releases both kinds of waiter.
 */
#include "platform/android/MotionSensor.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace Platform {

void MotionSensor::Start() {
    std::lock_guard guard(m_Lock);
    if (m_Open) return;
    m_Open = true;
    m_Thread = std::thread(&MotionSensor::Run, this);
}

void MotionSensor::Stop() {
    {
        std::lock_guard guard(m_Lock);
        if (!m_Open) return;
        m_Open = false;
        m_Queue.clear();
    }
    m_Wake.notify_all();
    m_Idle.notify_all();
    // Joined with the lock released, since Run needs it to leave its wait or to finish a delivery.
    m_Thread.join();
    std::lock_guard guard(m_Lock);
    m_Callback.reset();
    m_Initialised = m_Resumed = false;
    m_Resets = 0;
}

void MotionSensor::InitSensor() {
    std::lock_guard guard(m_Lock);
    m_Initialised = true;
}

void MotionSensor::SetCallback(std::shared_ptr<JavaProxy> callback) {
    std::lock_guard guard(m_Lock);
    m_Callback = std::move(callback);
}

void MotionSensor::OnResumed() {
    std::lock_guard guard(m_Lock);
    m_Resumed = true;
}

void MotionSensor::OnPause() {
    std::lock_guard guard(m_Lock);
    m_Resumed = false;
}

void MotionSensor::Reset() {
    std::lock_guard guard(m_Lock);
    ++m_Resets;
}

bool MotionSensor::IsRunning() const {
    std::lock_guard guard(m_Lock);
    return m_Open && m_Initialised && m_Resumed && m_Callback;
}

int MotionSensor::Resets() const {
    std::lock_guard guard(m_Lock);
    return m_Resets;
}

bool MotionSensor::Feed(const Quaternion& sample) {
    {
        std::lock_guard guard(m_Lock);
        if (!m_Open || !m_Initialised || !m_Resumed || !m_Callback) return false;
        m_Queue.push_back(sample);
    }
    m_Wake.notify_one();
    return true;
}

void MotionSensor::WaitIdle() {
    std::unique_lock lock(m_Lock);
    // An empty queue is not enough: the last sample leaves it before its callback has run.
    m_Idle.wait(lock, [this] { return !m_Open || (m_Queue.empty() && !m_Delivering); });
}

void MotionSensor::Run() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        m_Wake.wait(lock, [this] { return !m_Open || !m_Queue.empty(); });
        if (!m_Open) return;
        Quaternion sample = m_Queue.front();
        m_Queue.pop_front();
        // Copied under the lock, so the proxy outlives a SetCallback made during the call; it is
        // null if the callback was taken away after Feed queued the sample.
        std::shared_ptr<JavaProxy> callback = m_Callback;
        m_Delivering = true;
        lock.unlock();
        if (callback) {
            // An exception leaving the thread's function would end the process.
            try {
                callback->Invoke("onQuaternion", JavaArgs{JavaValue(sample[0]), JavaValue(sample[1]),
                                                          JavaValue(sample[2]), JavaValue(sample[3])});
            } catch (const std::exception& error) {
                Engine::Debug::LogError(std::string("MotionSensor: onQuaternion threw: ") + error.what());
            }
        }
        lock.lock();
        m_Delivering = false;
        if (m_Queue.empty()) m_Idle.notify_all();
    }
}

}  // namespace Platform
