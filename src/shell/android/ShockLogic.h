#pragma once

#include "platform/java/JavaObject.h"
#include "platform/java/JavaValue.h"

namespace Nimbo {

// The phone's vibrator, through the Android side's VibratorController, which
// is made with the current activity on first use and kept. Nothing is
// caught: a bridge failure reaches the caller. Main thread only.
class ShockLogic {
public:
    ShockLogic() = delete;

    static const Platform::JavaObject& VibratorControllerObj();

    // Each does nothing while no controller could be made.
    static void StartShock(int time);
    static void StartCycleShock(const Platform::JavaLongArray& pattern, int repeat);
    static void StartOneShock(int milliseconds, int amplitude);

    // Forgets the controller (tests: a new Android side).
    static void Reset();
};

}  // namespace Nimbo
