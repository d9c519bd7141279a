#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The head tracking of the glasses on a camera: while enabled the glasses'
// plug-in turns and moves the camera with the wearer's head, from the
// origin it was last recentred to. Nothing tracks here: the stand-in keeps
// the switch and counts the recentring requests. Main thread only.
class HeadTracking final : public Behaviour {
public:
    HeadTracking() = default;

    // Asks the tracking plug-in to take the current head pose as its origin.
    static void Recenter() { ++s_RecenterCount; }
    static int recenterCount() { return s_RecenterCount; }
    static void Reset() { s_RecenterCount = 0; }

private:
    static inline int s_RecenterCount = 0;
};

}  // namespace Engine
