#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Coroutine.h"

namespace Engine {

// Resume once the scaled clock (Time::time) has advanced by `seconds`.
struct WaitForSeconds {
    float seconds;
};

// Resume once the unscaled clock (Time::realtimeSinceStartup) has advanced by `seconds`.
struct WaitForSecondsRealtime {
    float seconds;
};

// Resume at the end of the frame, after LateUpdate.
struct WaitForEndOfFrame {};

class Routine;

// What a routine step waits for: the next frame (nullptr), seconds of either
// clock, the end of the frame, a nested routine (run as a child until it
// ends), a started routine's handle (until it ends) or an operation (until it
// is done).
using YieldInstruction = std::variant<std::nullptr_t, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                      Routine, Coroutine, std::shared_ptr<AsyncOperation>>;

// A routine: a coroutine that is advanced one step at a time, each step
// ending at a `co_yield` of a YieldInstruction or at the end of the body.
//
//   Engine::Routine Fade() { ...; co_yield nullptr; ...; co_yield WaitForSeconds{0.5f}; }
//
// Nothing runs until the first MoveNext. The Routine owns its coroutine frame
// (the only allocation; the yielded instruction lives inside it) and destroys
// it, with the body's locals, when it goes. Move-only. Whoever advances it
// must not do so from inside its own body.
class Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs to the next `co_yield` (true) or to the end of the body (false).
    // An exception from the body is rethrown here, and the routine has ended.
    bool MoveNext();
    // The instruction of the last `co_yield`; needs a coroutine.
    YieldInstruction& Current();
    // Moves the last instruction out, leaving "next frame" in its place.
    YieldInstruction TakeCurrent();
    // True without a coroutine or once the body has ended.
    bool Done() const;
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(YieldInstruction instruction) noexcept {
        current = std::move(instruction);
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

private:
    friend class Routine;
    YieldInstruction current;
    std::exception_ptr error;
};

}  // namespace Engine
