#pragma once

#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/Selectable.h"

namespace Engine {

// A control that runs its click event when the left button clicks it while
// it is active and takes input; a click on a button that does not take
// input does nothing. Main thread only.
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = CallbackEvent<>;

    Button() = default;

    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
