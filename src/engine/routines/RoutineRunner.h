#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/LifetimeToken.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace Engine {

// Runs the routines of every host on the main thread. A routine's first step
// runs inside Start; later steps run in the two resume passes the frame loop
// calls: ResumeFrame after the Update pass (next frame, seconds of either
// clock, operations) and ResumeEndOfFrame after LateUpdate (end of frame).
// Waits on a nested routine or a handle are checked in both passes.
//
// Rules:
//  - A wait never ends in the step that named it: the next frame means a
//    later frame, the end of the frame means the next end-of-frame pass.
//  - A nested routine is started at once as a child on the same host and is
//    stopped with its parent. When a child (or a routine waited for by
//    handle) ends inside a pass, its waiters resume right after it, in the
//    same pass; if it ended in its first step, the parent waits for the next
//    frame instead; if it was stopped, the waiters resume at the next pass
//    that checks them.
//  - Within a pass, routines resume in start order; those started during
//    the pass wait for the next one.
//  - A routine ends when its body returns, when it is stopped, when its
//    host's token has expired (checked before every pass; it falls silent),
//    or when a step throws: the exception's text is logged at error level
//    and only that routine ends.
// Steps may start and stop any routine, themselves included: a stopped
// routine finishes its current step and is never resumed again; coroutine
// frames are destroyed only once no step is running. The passes allocate
// nothing unless a routine starts. Main thread only.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    // `hostAlive` expires when the host goes; an empty or expired watcher starts nothing.
    Coroutine Start(Routine routine, const void* host, LifetimeToken::Watcher hostAlive);
    void Stop(const Coroutine& coroutine);
    void StopAll(const void* host);
    void ResumeFrame();
    void ResumeEndOfFrame();
    // Ends every routine (tests).
    void Reset();

private:
    using State = Coroutine::State;
    enum class Pass { Frame, EndOfFrame };

    RoutineRunner() = default;

    std::shared_ptr<State> Add(Routine routine, const void* host, LifetimeToken::Watcher hostAlive);
    void Step(State& state);
    void Arm(State& state, YieldInstruction instruction);
    void WaitNextFrame(State& state);
    static void ClearWait(State& state);
    void End(State& state);
    void RunPass(Pass pass);
    bool Ready(const State& state, Pass pass) const;
    void ResumeInPass(State& state);
    void ResumeWaitersOf(const State& ended);
    void Sweep();

    std::vector<std::shared_ptr<State>> m_Entries;  // start order
    std::uint64_t m_Pass = 0;                       // passes begun
    std::uint64_t m_EndOfFramePass = 0;             // end-of-frame passes begun
    int m_Depth = 0;                                // steps (or a pass or a sweep) under way
};

}  // namespace Engine
