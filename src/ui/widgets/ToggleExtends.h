#pragma once

#include "engine/canvas/Toggle.h"

namespace VadevFramework {

// Chained listener registration on a toggle's value-changed event. Both
// return the toggle; a null toggle is logged and returned as it is.
class ToggleExtends {
public:
    using Action = Engine::Toggle::ToggleEvent::Action;

    static Engine::Toggle* AddValueChangedListener(Engine::Toggle* toggle, Action onValueChanged);
    static Engine::Toggle* RemoveValueChangedListener(Engine::Toggle* toggle, const Action& onValueChanged);
};

}  // namespace VadevFramework
