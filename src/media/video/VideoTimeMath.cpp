/*
 * Positions and durations are cut to 32-bit milliseconds, then mostly worked in whole seconds,
 * giving slider fractions or display text. The functions keep no state.
 */
#include "media/video/VideoTimeMath.h"

#include <charconv>
#include <cmath>

namespace Nimbo {
namespace {

constexpr std::int32_t kSeekStepSeconds = 20;
constexpr std::int32_t kSeekStepMs = kSeekStepSeconds * 1000;
constexpr float kTouchSpeed = 0.007f;
constexpr std::int32_t kTouchSpeedUnitMs = 10000;

}  // namespace

// Minutes grow past 59: 3725 seconds gives "62:05".
std::string VideoTimeMath::MinutesSeconds(std::int32_t seconds) {
    const std::int32_t minutes = seconds / 60;
    const std::int32_t rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string VideoTimeMath::TimeText(std::int64_t positionMs, std::int64_t durationMs) {
    return MinutesSeconds(static_cast<std::int32_t>(positionMs) / 1000) + "/" +
           MinutesSeconds(static_cast<std::int32_t>(durationMs) / 1000);
}

float VideoTimeMath::FastForwardFraction(std::int64_t positionMs, std::int64_t durationMs) {
    const auto c = static_cast<std::int32_t>(positionMs);
    const auto d = static_cast<std::int32_t>(durationMs);
    // This test also keeps the divisor below from being zero.
    if (d / 1000 <= 0) return -1;
    // At 50000 of 100000 ms the result is (50 + 20) / 100 = 0.7; at 85000 the step passes the end
    // and gives 1.
    if (c + kSeekStepMs > d) return 1;
    return static_cast<float>(c / 1000 + kSeekStepSeconds) / static_cast<float>(d / 1000);
}

float VideoTimeMath::RewindFraction(std::int64_t positionMs, std::int64_t durationMs) {
    const auto c = static_cast<std::int32_t>(positionMs);
    const auto d = static_cast<std::int32_t>(durationMs);
    if (d / 1000 <= 0) return -1;
    if (c > kSeekStepMs) return static_cast<float>(c / 1000 - kSeekStepSeconds) / static_cast<float>(d / 1000);
    return 0;
}

float VideoTimeMath::TouchSpeed(std::int64_t durationMs) {
    const auto d = static_cast<std::int32_t>(durationMs);
    // Integer division steps the speed down per full 10000 ms: 95000 ms counts as 9 units, giving
    // 0.007 / 9.
    if (d >= kTouchSpeedUnitMs) return kTouchSpeed / static_cast<float>(d / kTouchSpeedUnitMs);
    return kTouchSpeed;
}

std::string VideoTimeMath::OffsetText(float seconds, bool reset) {
    if (reset) return "0s";
    char text[32];
    double rounded = std::round(static_cast<double>(seconds) * 10.0) / 10.0;
    // An offset of -0.04 rounds to negative zero, which compares equal to 0.0 and is replaced by
    // the positive one.
    if (rounded == 0.0) rounded = 0.0;  // no "-0.0"
    const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1);
    // to_chars writes no terminator, so the end pointer bounds the text. The minus sign comes from
    // the number itself.
    return std::string(seconds > 0 ? "+" : "") + std::string(text, written.ptr) + "s";
}

}  // namespace Nimbo
