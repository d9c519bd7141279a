#pragma once

#include "engine/core/Time.h"

namespace Engine {

// The times of a recording's frames: seconds of real time since the clock
// was made, as the frame loop counts them (Time::realtimeSinceStartup), so
// that a recording follows the frames and never the wall clock. Main thread.
class RealtimeClock {
public:
    RealtimeClock() : m_Start(Time::realtimeSinceStartup()) {}
    double Timestamp() const { return static_cast<double>(Time::realtimeSinceStartup()) - m_Start; }

private:
    double m_Start;
};

}  // namespace Engine
