#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"

namespace Engine {

// One listener of a CallbackEvent: a callable (a lambda, say) or a method
// delegate. It carries its identity for RemoveListener: copies of one action
// are the same listener; an action made from a delegate is the same listener
// as any other action made from an equal delegate (same object and method).
// Two actions made from separate lambdas are different listeners, even with
// the same code.
template <class... Args>
class EventAction {
public:
    EventAction() = default;
    EventAction(Delegate<void(Args...)> method) : m_Method(method) {}
    template <class F>
    requires(std::invocable<F&, Args...> && !std::same_as<std::decay_t<F>, EventAction> &&
             !std::same_as<std::decay_t<F>, Delegate<void(Args...)>>) EventAction(F&& function)
        : m_Function(std::make_shared<const std::function<void(Args...)>>(std::forward<F>(function))) {}

    void operator()(Args... args) const {
        if (m_Function)
            (*m_Function)(std::forward<Args>(args)...);
        else if (m_Method)
            m_Method(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return (m_Function && *m_Function) || static_cast<bool>(m_Method); }

    friend bool operator==(const EventAction& x, const EventAction& y) {
        if (x.m_Function || y.m_Function) return x.m_Function == y.m_Function;
        return x.m_Method == y.m_Method;
    }

private:
    std::shared_ptr<const std::function<void(Args...)>> m_Function;
    Delegate<void(Args...)> m_Method;
};

// The event of a UI control (a click, a value change, a trigger): a list of
// listeners called in the order they were added. Invoke walks the list as it
// stood when the call began: a listener added during it is first called
// next time, one removed during it is still called this time. Invoke does
// not allocate; an exception from a listener leaves Invoke and skips the
// rest. Copies start with the same listeners and change independently.
// Main thread only.
template <class... Args>
class CallbackEvent {
public:
    using Action = EventAction<Args...>;

    // An empty action is ignored. The same action may be added twice; it is then called twice.
    void AddListener(Action action) {
        if (!action) return;
        auto next = Copy();
        next->push_back(std::move(action));
        m_Listeners = std::move(next);
    }
    // Removes every entry of that listener.
    void RemoveListener(const Action& action) {
        if (!m_Listeners || std::find(m_Listeners->begin(), m_Listeners->end(), action) == m_Listeners->end()) return;
        auto next = Copy();
        std::erase(*next, action);
        m_Listeners = std::move(next);
    }
    void RemoveAllListeners() { m_Listeners.reset(); }
    int ListenerCount() const { return m_Listeners ? static_cast<int>(m_Listeners->size()) : 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Action>> listeners = m_Listeners;
        if (!listeners) return;
        for (const Action& listener : *listeners) listener(args...);
    }

private:
    std::shared_ptr<std::vector<Action>> Copy() const {
        return m_Listeners ? std::make_shared<std::vector<Action>>(*m_Listeners)
                           : std::make_shared<std::vector<Action>>();
    }

    std::shared_ptr<const std::vector<Action>> m_Listeners;
};

}  // namespace Engine
