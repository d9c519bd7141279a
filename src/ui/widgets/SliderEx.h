#pragma once

#include "engine/canvas/Slider.h"

namespace VadevFramework {

// A slider whose value can also be set silently.
class SliderEx : public Engine::Slider {
public:
    SliderEx() = default;

    // Sets the value (clamped) without running onValueChanged.
    void SetValueWithoutNotify(float value) { Set(value, false); }
};

}  // namespace VadevFramework
