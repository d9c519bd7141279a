/*
 * Passes messages between threads: Post fills the outbox, TakeBatch swaps all of it out for the
 * Java thread, and FinishedBatch reports the batch as delivered. Two conditions serve the two
 * kinds of sleeper, m_Wake for the Java thread and m_Idle for callers of WaitIdle. CloseOutbox
 * ends both waits.
 */
#include "platform/android/AndroidSideCore.h"

#include <utility>

#include "engine/base/JournalAppend.h"
#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaCallRecord.h"

namespace Platform {

AndroidSideCore::AndroidSideCore() : m_Activity(std::make_shared<JavaInstance>(EnginePlayer::kActivityClassName)) {}

void AndroidSideCore::SetListener(std::shared_ptr<JavaProxy> listener) {
    // Stored before the count goes up: in the other order a reader could keep the old listener
    // under the new version.
    m_Listener.store(std::move(listener));
    m_ListenerVersion.fetch_add(1, std::memory_order_release);
}

std::shared_ptr<JavaProxy> AndroidSideCore::Listener() const { return m_Listener.load(); }

const std::shared_ptr<JavaProxy>& AndroidSideCore::CurrentListener(HeldListener& held) const {
    // A listener set before the version was read is seen by the load after it.
    const std::uint64_t version = m_ListenerVersion.load(std::memory_order_acquire);
    if (version != held.version) {
        held.listener = m_Listener.load();
        held.version = version;
    }
    return held.listener;
}

void AndroidSideCore::Post(std::string message) {
    bool wake = false;
    {
        std::lock_guard guard(m_Lock);
        m_Outbox.push_back(std::move(message));
        // Taking the flag down here lets one post do the waking: of three posts to a sleeping
        // thread, the first notifies and the others find false.
        wake = std::exchange(m_JavaWaiting, false);
    }
    if (wake) m_Wake.notify_one();
}

void AndroidSideCore::Record(const JavaCallRecord& record) {
    Observer observer;
    {
        std::lock_guard guard(m_Lock);
        Engine::AppendToJournal(m_Calls, record);
        // Copied so that it runs after the lock is released and may call back into the core.
        observer = m_Observer;
    }
    if (observer) observer(record);
}

std::vector<JavaCallRecord> AndroidSideCore::Calls() const {
    std::lock_guard guard(m_Lock);
    return m_Calls;
}

void AndroidSideCore::ClearJournal() {
    std::lock_guard guard(m_Lock);
    m_Calls.clear();
    m_Device.sentTexts.clear();
}

void AndroidSideCore::SetObserver(Observer observer) {
    std::lock_guard guard(m_Lock);
    m_Observer = std::move(observer);
}

bool AndroidSideCore::TakeBatch(std::vector<std::string>& batch) {
    batch.clear();
    std::unique_lock lock(m_Lock);
    while (m_Open && m_Outbox.empty()) {
        m_JavaWaiting = true;
        m_Wake.wait(lock);
    }
    m_JavaWaiting = false;
    // Closing wins over queued messages; those posted after it stay for the next OpenOutbox.
    if (!m_Open) return false;
    batch.swap(m_Outbox);
    // Set under the same lock as the swap, or WaitIdle could see an empty outbox while the batch
    // is still undelivered.
    m_Delivering = true;
    return true;
}

void AndroidSideCore::FinishedBatch() {
    bool wake = false;
    {
        std::lock_guard guard(m_Lock);
        m_Delivering = false;
        wake = m_IdleWaiters > 0 && m_Outbox.empty();
    }
    if (wake) m_Idle.notify_all();
}

void AndroidSideCore::WaitIdle() {
    std::unique_lock lock(m_Lock);
    ++m_IdleWaiters;
    m_Idle.wait(lock, [this] { return !m_Open || (m_Outbox.empty() && !m_Delivering); });
    --m_IdleWaiters;
}

void AndroidSideCore::OpenOutbox() {
    std::lock_guard guard(m_Lock);
    m_Open = true;
}

void AndroidSideCore::CloseOutbox() {
    {
        std::lock_guard guard(m_Lock);
        m_Open = false;
        m_Outbox.clear();
    }
    m_Wake.notify_all();
    m_Idle.notify_all();
}

}  // namespace Platform
