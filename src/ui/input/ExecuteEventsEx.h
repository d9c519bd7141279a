#pragma once

#include "engine/events/ExecuteEvents.h"
#include "ui/input/IFocusHandler.h"

namespace VadevFramework {

// The event functions with which the UI event system delivers focus and
// unfocus to an IFocusHandler (ExecuteEvents::Execute(target, data, FocusHandler())).
class ExecuteEventsEx {
public:
    static void ExecuteFocus(IFocusHandler& handler, Engine::BaseEventData& eventData) {
        handler.OnFocus(dynamic_cast<Engine::PointerEventData*>(&eventData));
    }
    static void ExecuteUnFocus(IFocusHandler& handler, Engine::BaseEventData& eventData) {
        handler.OnUnFocus(dynamic_cast<Engine::PointerEventData*>(&eventData));
    }
    static Engine::ExecuteEvents::EventFunction<IFocusHandler> FocusHandler() { return &ExecuteFocus; }
    static Engine::ExecuteEvents::EventFunction<IFocusHandler> UnFocusHandler() { return &ExecuteUnFocus; }
};

}  // namespace VadevFramework
