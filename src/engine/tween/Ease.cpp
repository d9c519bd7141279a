/*
 * Maps the elapsed share of a tween to the share of its change, clamping the input first.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

float EaseValue(Ease ease, float fraction) {
    float t = std::clamp(fraction, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuart: {
            float rest = 1 - t;
            // At t = 0.5 this gives 1 - 0.0625 = 0.9375.
            return 1 - rest * rest * rest * rest;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float rest = 1 - t;
            return 1 - rest * rest * rest * rest * rest;
        }
        case Ease::OutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

}  // namespace Engine
