#pragma once

#include "engine/canvas/EventData.h"

namespace VadevFramework {

// An element that takes the pointer focus: the ray input module moves the
// focus to the element that a press lands on. The record is null when the
// event data was of another kind.
class IFocusHandler {
public:
    virtual void OnFocus(Engine::PointerEventData* eventData) = 0;
    virtual void OnUnFocus(Engine::PointerEventData* eventData) = 0;

protected:
    ~IFocusHandler() = default;
};

}  // namespace VadevFramework
