#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaProxy.h"

namespace Platform {

// What the simulated Android side's Java classes share: the device state,
// the message listener the shell handed over, the outbox of messages its
// Java thread is to deliver, the activity, and the journal of calls. Every
// member is guarded by one lock, so the main thread (bridge calls) and the
// Java thread (deliveries) may use it at once; the lock is never held while
// the listener or an observer runs. The class definitions keep the core
// alive as long as a call into them is running.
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

    void SetListener(std::shared_ptr<JavaProxy> listener);
    std::shared_ptr<JavaProxy> Listener() const;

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
    // Waits for the next message; nothing once the outbox is closed.
    std::optional<std::string> TakeNext();
    void FinishedOne();
    // Returns once the outbox is empty and nothing is being delivered, or
    // at once while it is closed.
    void WaitIdle();

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    AndroidDevice m_Device;
    std::shared_ptr<JavaInstance> m_Activity;
    std::shared_ptr<JavaProxy> m_Listener;
    std::deque<std::string> m_Outbox;
    bool m_Delivering = false;
    bool m_Open = false;
    std::vector<JavaCallRecord> m_Calls;
    Observer m_Observer;
};

}  // namespace Platform
