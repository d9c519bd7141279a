#pragma once

#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/Selectable.h"

namespace Engine {

// A control with a value in 0..1. Setting the value clamps it and, when it
// changed, runs onValueChanged with the new value. Main thread only.
class Slider : public Selectable {
public:
    using SliderEvent = CallbackEvent<float>;

    Slider() = default;

    SliderEvent onValueChanged;

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

protected:
    // Sets the value, running onValueChanged only with sendCallback.
    virtual void Set(float input, bool sendCallback);

private:
    float m_Value = 0;
};

}  // namespace Engine
