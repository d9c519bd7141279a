#pragma once

#include <memory>
#include <utility>

namespace Engine {

// Tells deferred work (a callback, a routine, a tween, a queued step)
// whether the object that queued it is still there. The owner keeps a token
// as a member; the work captures a Watcher, which reads expired once the
// token is destroyed or ended, and stays safe to test after the owner's
// memory has been freed. A token is neither copied nor moved: a copy of an
// owner is a new life. Test a watcher on the thread that ends the token.
class LifetimeToken {
public:
    class Watcher {
    public:
        // Watches nothing: reads expired.
        Watcher() = default;
        bool expired() const { return m_State.expired(); }

    private:
        friend class LifetimeToken;
        explicit Watcher(std::weak_ptr<const void> state) : m_State(std::move(state)) {}

        std::weak_ptr<const void> m_State;
    };

    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    Watcher Watch() const { return Watcher(m_State); }
    bool alive() const { return m_State != nullptr; }
    // Every watcher reads expired from now on, while the owner still exists.
    void End() { m_State.reset(); }

private:
    struct State {};

    std::shared_ptr<const State> m_State = std::make_shared<const State>();
};

}  // namespace Engine
