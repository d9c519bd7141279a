#pragma once

#include <memory>

namespace Engine {

class RoutineRunner;

// The handle of a routine started on the RoutineRunner. Copies share one
// state, kept by the runner, so every copy sees the routine end; copies of
// one start compare equal. A default-constructed handle names no routine and
// is never running. Main thread only.
class Coroutine {
public:
    Coroutine() = default;

    // False once the routine has ended, been stopped or lost its host.
    bool IsRunning() const;

    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    friend class RoutineRunner;
    struct State;  // defined by the runner

    explicit Coroutine(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    std::shared_ptr<State> m_State;
};

}  // namespace Engine
