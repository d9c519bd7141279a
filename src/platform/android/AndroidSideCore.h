#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/android/MotionSensor.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaProxy.h"

namespace Platform {

struct JavaCallRecord;

// What the simulated Android side's Java classes share: the device state,
// the message listener the shell handed over, the outbox of messages its
// Java thread is to deliver, the activity, and the journal of calls. Every
// member but the listener (an atomic of its own) and the motion sensor (its
// own lock and thread) is guarded by one lock, and
// the open flag may also be read without it; so the main thread (bridge
// calls) and the Java thread (deliveries) may use the core at once. The lock
// is never held while the listener or an observer runs. The class
// definitions keep the core alive as long as a call into them is running.
class AndroidSideCore {
public:
    using Observer = std::function<void(const JavaCallRecord& record)>;

    AndroidSideCore();

    // Runs change(device) under the lock and returns what it returns.
    template <class F>
    auto WithDevice(F&& change) {
        std::lock_guard guard(m_Lock);
        return change(m_Device);
    }

    const std::shared_ptr<JavaInstance>& Activity() const { return m_Activity; }
    // The motion sensor (its own lock and thread).
    MotionSensor& Sensor() { return m_Sensor; }
    const MotionSensor& Sensor() const { return m_Sensor; }

    void SetListener(std::shared_ptr<JavaProxy> listener);
    std::shared_ptr<JavaProxy> Listener() const;
    // The listener a thread last read, with the count of SetListener calls
    // it was read at.
    struct HeldListener {
        std::shared_ptr<JavaProxy> listener;
        std::uint64_t version = 0;
    };
    // The listener as Listener() returns it, read again only when
    // SetListener has run since `held` was filled: a delivery costs one
    // atomic load, no reference count.
    const std::shared_ptr<JavaProxy>& CurrentListener(HeldListener& held) const;

    // Queues a message for the Java thread to hand to the listener.
    void Post(std::string message);

    void Record(const JavaCallRecord& record);
    std::vector<JavaCallRecord> Calls() const;
    void ClearJournal();
    void SetObserver(Observer observer);

    // The Java thread's side of the outbox, which is open while the thread
    // runs. Messages posted while it is closed wait for it to open.
    void OpenOutbox();
    // Drops what is queued and wakes every waiter.
    void CloseOutbox();
    // Waits for messages and hands over all that are queued, oldest first,
    // in place of `batch` (whose storage it reuses); false once the outbox
    // is closed. The thread delivers them while IsOpen, then calls
    // FinishedBatch: one lock and at most one wake-up per batch, however
    // many messages it holds.
    bool TakeBatch(std::vector<std::string>& batch);
    bool IsOpen() const { return m_Open.load(std::memory_order_acquire); }
    void FinishedBatch();
    // Returns once the outbox is empty and nothing is being delivered, or
    // at once while it is closed.
    void WaitIdle();

private:
    // What the Java thread reads for every delivery, on a cache line of its
    // own: the posting thread writes the lock and the outbox for every message.
    static constexpr std::size_t kCacheLine = 64;
    // Written under the lock; read without it between two deliveries.
    alignas(kCacheLine) std::atomic<bool> m_Open = false;
    // SetListener calls so far (the first sets it to 1).
    std::atomic<std::uint64_t> m_ListenerVersion = 0;
    std::atomic<std::shared_ptr<JavaProxy>> m_Listener;

    alignas(kCacheLine) mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    AndroidDevice m_Device;
    std::shared_ptr<JavaInstance> m_Activity;
    std::vector<std::string> m_Outbox;
    bool m_Delivering = false;
    // Set while the Java thread waits for a message, so that only the post
    // that finds it asleep wakes it.
    bool m_JavaWaiting = false;
    int m_IdleWaiters = 0;
    std::vector<JavaCallRecord> m_Calls;
    Observer m_Observer;
    MotionSensor m_Sensor;
};

}  // namespace Platform
