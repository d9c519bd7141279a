#include "engine/canvas/Slider.h"

#include <algorithm>

namespace Engine {

void Slider::Set(float input, bool sendCallback) {
    float value = std::clamp(input, 0.0f, 1.0f);
    if (value == m_Value) return;
    m_Value = value;
    if (sendCallback) onValueChanged.Invoke(value);
}

}  // namespace Engine
