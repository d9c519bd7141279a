#pragma once

#include <atomic>
#include <mutex>

namespace VadevFramework {

// A process-wide instance of T, created on first use. Safe to call from any
// thread: creation happens under T's own lock with a second test inside it.
// The instance is stored before OnSingletonInit runs, so a use of Instance()
// from inside OnSingletonInit sees the same (not yet initialised) object.
// Instances live until the process ends; they are never destroyed.
//
//   class EventSystemManager : public Singleton<EventSystemManager> { ... };
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* instance = m_Instance.load(std::memory_order_acquire)) return *instance;
        std::lock_guard guard(m_Locker);
        if (T* instance = m_Instance.load(std::memory_order_relaxed)) return *instance;
        T* created = new T();
        m_Instance.store(created, std::memory_order_release);
        static_cast<Singleton&>(*created).OnSingletonInit();
        return *created;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    virtual void OnSingletonInit() {}

private:
    static inline std::atomic<T*> m_Instance{nullptr};
    static inline std::mutex m_Locker;
};

}  // namespace VadevFramework
