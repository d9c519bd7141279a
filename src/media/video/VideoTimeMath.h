#pragma once

#include <cstdint>
#include <string>

namespace Nimbo {

// The player screen's arithmetic on positions and durations in
// milliseconds, kept apart from the screen so that each rule stands alone:
// the time texts, the seek fractions of the fast-forward and rewind words,
// the touch slider's speed and the subtitle offset's text.
class VideoTimeMath {
public:
    VideoTimeMath() = delete;

    // "m:ss" of whole seconds; minutes are not wrapped into hours.
    static std::string MinutesSeconds(std::int32_t seconds);
    // "m:ss/m:ss" of a position and a duration in milliseconds, each truncated to whole seconds.
    static std::string TimeText(std::int64_t positionMs, std::int64_t durationMs);
    // The seek fraction 20 s on from `positionMs`, 1 past the end; nothing
    // (negative) while the duration is under a whole second, not yet known.
    static float FastForwardFraction(std::int64_t positionMs, std::int64_t durationMs);
    // The seek fraction 20 s back from `positionMs`, 0 near the start;
    // negative (nothing) while the duration is under a whole second.
    static float RewindFraction(std::int64_t positionMs, std::int64_t durationMs);
    // The touch slider's value per unit of swipe: about 70 ms of video whatever the length.
    static float TouchSpeed(std::int64_t durationMs);
    // "0s" for a reset; otherwise the offset with one decimal, "+" before a positive one.
    static std::string OffsetText(float seconds, bool reset);
};

}  // namespace Nimbo
