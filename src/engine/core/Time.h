#pragma once

namespace Engine {

// The engine's clocks, as of the frame being run. The frame loop advances
// them by the step the host (or a test) hands to RunFrame; nothing here reads
// the wall clock, so tests control time exactly.
//  - scaled time advances by step * timeScale;
//  - unscaled time and real time since start-up advance by the step itself.
class Time {
public:
    static float time() { return s_Time; }
    static float deltaTime() { return s_DeltaTime; }
    static float unscaledTime() { return s_UnscaledTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float realtimeSinceStartup() { return s_UnscaledTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime() { return s_FixedTime; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    static int frameCount() { return s_FrameCount; }

    static constexpr float kFixedDeltaTime = 0.02f;

    // Frame loop only: begins a frame of `step` unscaled seconds.
    static void BeginFrame(float step);
    // Frame loop only: one fixed step has run.
    static void AdvanceFixed() { s_FixedTime += kFixedDeltaTime; }
    // Back to the state of a freshly started engine (tests).
    static void Reset();

private:
    static inline float s_Time = 0;
    static inline float s_DeltaTime = 0;
    static inline float s_UnscaledTime = 0;
    static inline float s_UnscaledDeltaTime = 0;
    static inline float s_FixedTime = 0;
    static inline float s_TimeScale = 1;
    static inline int s_FrameCount = 0;
};

}  // namespace Engine
