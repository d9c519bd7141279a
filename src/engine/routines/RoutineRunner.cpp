#include "engine/routines/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// One started routine and what it waits for. Handles share it; the runner
// keeps it while it runs.
struct Coroutine::State {
    enum class Wait { Frame, ScaledTime, Realtime, EndOfFrame, Routine, Operation };

    Engine::Routine routine;
    const void* host = nullptr;
    Engine::LifetimeToken::Watcher hostAlive;
    bool running = true;
    std::uint64_t lastPass = 0;  // the pass in which it last took a step

    Wait wait = Wait::Frame;
    int waitFrame = 0;                     // Frame: the frame count at the yield
    float waitUntil = 0;                   // ScaledTime, Realtime: the clock reading to reach
    std::uint64_t waitEndOfFramePass = 0;  // EndOfFrame: the end-of-frame pass at the yield
    std::shared_ptr<State> waitRoutine;    // Routine: the routine waited for
    bool ownsWaitRoutine = false;          // Routine: it is this one's nested child
    std::shared_ptr<AsyncOperation> waitOperation;
};

bool Coroutine::IsRunning() const { return m_State && m_State->running; }

// Never destroyed: routines still waiting when the process ends keep their
// frames (and what they hold) until the very end, with no destruction-order
// hazards at exit.
RoutineRunner& RoutineRunner::Instance() {
    static RoutineRunner* const runner = new RoutineRunner();
    return *runner;
}

Coroutine RoutineRunner::Start(Routine routine, const void* host, LifetimeToken::Watcher hostAlive) {
    if (!routine) {
        Debug::LogError("RoutineRunner.Start: the routine is empty");
        return {};
    }
    if (hostAlive.expired()) {
        Debug::LogError("RoutineRunner.Start: the host is gone");
        return {};
    }
    auto started = Add(std::move(routine), host, std::move(hostAlive));
    Step(*started);
    Sweep();
    return Coroutine(std::move(started));
}

void RoutineRunner::Stop(const Coroutine& coroutine) {
    if (!coroutine.IsRunning()) return;
    End(*coroutine.m_State);
    Sweep();
}

void RoutineRunner::StopAll(const void* host) {
    for (const auto& entry : m_Entries)
        if (entry->running && entry->host == host) End(*entry);
    Sweep();
}

void RoutineRunner::ResumeFrame() { RunPass(Pass::Frame); }

void RoutineRunner::ResumeEndOfFrame() { RunPass(Pass::EndOfFrame); }

void RoutineRunner::Reset() {
    for (const auto& entry : m_Entries)
        if (entry->running) End(*entry);
    Sweep();
}

std::shared_ptr<RoutineRunner::State> RoutineRunner::Add(Routine routine, const void* host,
                                                         LifetimeToken::Watcher hostAlive) {
    auto state = std::make_shared<State>();
    state->routine = std::move(routine);
    state->host = host;
    state->hostAlive = std::move(hostAlive);
    m_Entries.push_back(state);
    return state;
}

void RoutineRunner::Step(State& state) {
    state.lastPass = m_Pass;
    bool more = false;
    ++m_Depth;
    try {
        more = state.routine.MoveNext();
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
    } catch (...) {
        Debug::LogError("RoutineRunner: a routine step threw an exception that is not a std::exception");
    }
    --m_Depth;
    if (!state.running) return;  // stopped during its own step
    if (!more) {
        End(state);
        return;
    }
    Arm(state, state.routine.TakeCurrent());
}

void RoutineRunner::Arm(State& state, YieldInstruction instruction) {
    using Wait = State::Wait;
    ClearWait(state);
    auto waitSeconds = [&](Wait clock, float seconds, float now) {
        if (seconds <= 0) return WaitNextFrame(state);
        state.wait = clock;
        state.waitUntil = now + seconds;
    };
    std::visit(Overloaded{
                   [&](std::nullptr_t) { WaitNextFrame(state); },
                   [&](const WaitForSeconds& w) { waitSeconds(Wait::ScaledTime, w.seconds, Time::time()); },
                   [&](const WaitForSecondsRealtime& w) {
                       waitSeconds(Wait::Realtime, w.seconds, Time::realtimeSinceStartup());
                   },
                   [&](WaitForEndOfFrame) {
                       state.wait = Wait::EndOfFrame;
                       state.waitEndOfFramePass = m_EndOfFramePass;
                   },
                   [&](Routine& nested) {
                       if (!nested) return WaitNextFrame(state);
                       auto child = Add(std::move(nested), state.host, state.hostAlive);
                       state.wait = Wait::Routine;
                       state.waitRoutine = child;
                       state.ownsWaitRoutine = true;
                       Step(*child);
                       // Ended in its first step: the parent goes on next frame, not inside its own yield.
                       if (state.running && !child->running) WaitNextFrame(state);
                   },
                   [&](const Coroutine& handle) {
                       if (!handle.IsRunning()) return WaitNextFrame(state);
                       state.wait = Wait::Routine;
                       state.waitRoutine = handle.m_State;
                   },
                   [&](std::shared_ptr<AsyncOperation>& operation) {
                       if (!operation) return WaitNextFrame(state);
                       state.wait = Wait::Operation;
                       state.waitOperation = std::move(operation);
                   },
               },
               instruction);
}

void RoutineRunner::WaitNextFrame(State& state) {
    state.wait = State::Wait::Frame;
    state.waitFrame = Time::frameCount();
    ClearWait(state);
}

void RoutineRunner::ClearWait(State& state) {
    state.waitRoutine.reset();
    state.ownsWaitRoutine = false;
    state.waitOperation.reset();
}

void RoutineRunner::End(State& state) {
    state.running = false;
    if (state.ownsWaitRoutine && state.waitRoutine->running) End(*state.waitRoutine);
    ClearWait(state);
}

void RoutineRunner::RunPass(Pass pass) {
    if (m_Depth > 0) {
        Debug::LogError("RoutineRunner: a resume pass was called from inside a routine step");
        return;
    }
    ++m_Pass;
    if (pass == Pass::EndOfFrame) ++m_EndOfFramePass;
    ++m_Depth;
    const size_t count = m_Entries.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        State& state = *m_Entries[i];
        if (!state.running || state.lastPass == m_Pass) continue;
        if (state.hostAlive.expired() || Ready(state, pass)) ResumeInPass(state);
    }
    --m_Depth;
    Sweep();
}

bool RoutineRunner::Ready(const State& state, Pass pass) const {
    using Wait = State::Wait;
    switch (state.wait) {
        case Wait::Frame: return pass == Pass::Frame && Time::frameCount() > state.waitFrame;
        case Wait::ScaledTime: return pass == Pass::Frame && Time::time() >= state.waitUntil;
        case Wait::Realtime: return pass == Pass::Frame && Time::realtimeSinceStartup() >= state.waitUntil;
        case Wait::EndOfFrame: return pass == Pass::EndOfFrame && m_EndOfFramePass > state.waitEndOfFramePass;
        case Wait::Routine: return !state.waitRoutine->running;
        case Wait::Operation: return pass == Pass::Frame && state.waitOperation->isDone();
    }
    return false;
}

// Resumes a routine whose wait is over, or ends it silently if its host is gone.
void RoutineRunner::ResumeInPass(State& state) {
    if (state.hostAlive.expired())
        End(state);
    else
        Step(state);
    if (!state.running) ResumeWaitersOf(state);
}

void RoutineRunner::ResumeWaitersOf(const State& ended) {
    // By index: the steps below may start routines, which appends to the list.
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        State& waiter = *m_Entries[i];
        if (waiter.running && waiter.wait == State::Wait::Routine && waiter.waitRoutine.get() == &ended)
            ResumeInPass(waiter);
    }
}

void RoutineRunner::Sweep() {
    if (m_Depth > 0) return;
    ++m_Depth;
    // A frame's destructors may start or stop routines, so look again until no ended frame is left.
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i]->running || !m_Entries[i]->routine) continue;
            Routine ended = std::move(m_Entries[i]->routine);
            destroyed = true;
        }
    }
    std::erase_if(m_Entries, [](const std::shared_ptr<State>& entry) { return !entry->running; });
    --m_Depth;
}

}  // namespace Engine
