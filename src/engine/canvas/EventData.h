#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// What the UI event system hands to an element's handlers. The input module
// fills it; handlers read it.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

// The pointer button of a pointer event.
NIMBO_ENUM(InputButton, int, Left, Right, Middle)

// A pointer event: enter, exit, press, release, click.
class PointerEventData : public BaseEventData {
public:
    InputButton button = InputButton::Left;
};

}  // namespace Engine
