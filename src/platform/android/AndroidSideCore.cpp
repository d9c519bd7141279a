#include "platform/android/AndroidSideCore.h"

#include "platform/java/EnginePlayer.h"

namespace Platform {

AndroidSideCore::AndroidSideCore() : m_Activity(std::make_shared<JavaInstance>(EnginePlayer::kActivityClassName)) {}

void AndroidSideCore::SetListener(std::shared_ptr<JavaProxy> listener) {
    std::lock_guard guard(m_Lock);
    m_Listener = std::move(listener);
}

std::shared_ptr<JavaProxy> AndroidSideCore::Listener() const {
    std::lock_guard guard(m_Lock);
    return m_Listener;
}

void AndroidSideCore::Post(std::string message) {
    {
        std::lock_guard guard(m_Lock);
        m_Outbox.push_back(std::move(message));
    }
    m_Wake.notify_one();
}

void AndroidSideCore::Record(const JavaCallRecord& record) {
    Observer observer;
    {
        std::lock_guard guard(m_Lock);
        m_Calls.push_back(record);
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

std::optional<std::string> AndroidSideCore::TakeNext() {
    std::unique_lock lock(m_Lock);
    m_Wake.wait(lock, [this] { return !m_Open || !m_Outbox.empty(); });
    if (!m_Open) return std::nullopt;
    std::string message = std::move(m_Outbox.front());
    m_Outbox.pop_front();
    m_Delivering = true;
    return message;
}

void AndroidSideCore::FinishedOne() {
    {
        std::lock_guard guard(m_Lock);
        m_Delivering = false;
    }
    m_Idle.notify_all();
}

void AndroidSideCore::WaitIdle() {
    std::unique_lock lock(m_Lock);
    m_Idle.wait(lock, [this] { return !m_Open || (m_Outbox.empty() && !m_Delivering); });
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
