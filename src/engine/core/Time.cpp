/*
 * Advances the scaled and unscaled clocks together at each frame's start.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float step) {
    if (step < 0) step = 0;
    s_UnscaledDeltaTime = step;
    s_UnscaledTime += step;
    // A scale set during a frame counts from the next: step 0.5 at scale 2 gives 1.
    s_DeltaTime = step * s_TimeScale;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

void Time::Reset() {
    s_Time = s_DeltaTime = s_UnscaledTime = s_UnscaledDeltaTime = s_FixedTime = 0;
    s_TimeScale = 1;
    s_FrameCount = 0;
}

}  // namespace Engine
