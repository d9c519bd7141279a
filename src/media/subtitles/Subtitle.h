#pragma once

#include <cstdint>
#include <string>

namespace Nimbo {

// One timed cue of a subtitle file.
class Subtitle {
public:
    // The cue's number as its reader counts (SubRip from 0, SSA from 2).
    int32_t index = 0;
    // Lines separated by line feeds; empty until a text line is read.
    std::string text;
    int32_t timeStartMs = 0;
    int32_t timeEndMs = 0;

    bool IsTime(float timeMs) const {
        return static_cast<float>(timeStartMs) <= timeMs && timeMs < static_cast<float>(timeEndMs);
    }
};

}  // namespace Nimbo
