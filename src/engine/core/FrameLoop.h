#pragma once

#include <cstdint>

namespace Engine {

class MonoBehaviour;

// The engine's frame and the application's state changes, as the host (or a
// test) hands them in. RunFrame(step) runs one frame of `step` unscaled
// seconds, in this order:
//  1. Time::BeginFrame(step), then Input::BeginFrame (what the host fed).
//  2. Start on every behaviour that is enabled and active and has not started.
//  3. Fixed steps: the scaled delta is added to an accumulator; while it holds
//     0.02 s, FixedUpdate on all and Time::AdvanceFixed.
//  4. Update on all.
//  5. RoutineRunner::ResumeFrame: routines waiting for a frame, seconds or an operation.
//  6. LateUpdate on all.
//  7. RoutineRunner::ResumeEndOfFrame: routines waiting for the end of the frame.
//  8. The UI graphics marked dirty rebuild their meshes (Graphic).
//  9. The objects destroyed so far are freed.
// "All" is every MonoBehaviour that is enabled, active in the hierarchy and
// started, in creation order, over the list as it stood when the pass began:
// a component added during a pass joins from the next frame, one destroyed
// or disabled during a pass is skipped. Every hook call is guarded: an
// exception is logged at error level with its text and ends only that call.
// A behaviour whose FixedUpdate, Update or LateUpdate is the empty default
// is called once for it and left out of that pass from then on.
// A frame in which nothing changes allocates nothing.
// Main thread only; RunFrame, Shutdown and Reset are never called from inside a hook.
class FrameLoop {
public:
    static void RunFrame(float step);
    // Records the state (Application::isPaused) and tells every behaviour that is enabled and active.
    static void SendApplicationPause(bool paused);
    // Records the state (Application::isFocused) and tells every behaviour that is enabled and active.
    static void SendApplicationFocus(bool focused);
    // Tells every live behaviour that has woken.
    static void SendApplicationQuit();
    // Destroys every object, with its OnDisable and OnDestroy (after the quit).
    static void Shutdown();
    // A fresh engine (tests): every object destroyed and freed; clocks,
    // application state, input, screen size, sorting layers, routines and
    // instance ids start over.
    static void Reset();

private:
    struct PassList;

    static void RunStarts();
    static void RunPass(PassList& list, void (MonoBehaviour::*hook)(), std::uint8_t bit);
    static void Tell(void (MonoBehaviour::*hook)(bool), bool value);
};

}  // namespace Engine
