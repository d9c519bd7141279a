#pragma once

#include <cstdint>

namespace Engine {

// What a clip file says about its sound: enough to know how long it plays.
struct AudioStreamInfo {
    int channels = 0;
    int frequency = 0;         // sample frames per second
    std::int64_t samples = 0;  // sample frames
};

}  // namespace Engine
