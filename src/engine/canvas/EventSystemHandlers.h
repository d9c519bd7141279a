/*
 * Declares one single-method interface per UI event, so a component inherits just those it
 * answers. Pointer and drag events carry PointerEventData, moves carry AxisEventData, and the rest
 * carry plain BaseEventData. The data is passed by mutable reference, so a handler's Use() is seen
 * by the sender.
 */
#pragma once

#include "engine/canvas/EventData.h"

namespace Engine {

// The handlers through which the UI event system reaches a component: a
// component that implements one receives that event when it happens to its
// element. Main thread only.

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    // Protected and not virtual, here and in the interfaces below: a component can't be deleted
    // through a handler pointer, so handler pointers never own.
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    // The objects in the data are handles: pointerPress() is null once the pressed object is
    // destroyed, so test it before use.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class ISelectHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;

protected:
    ~IDeselectHandler() = default;
};

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

class IDropHandler {
public:
    // Called on the element dropped on; the dragged object is in pointerDrag, whose handle can
    // read null.
    virtual void OnDrop(PointerEventData& eventData) = 0;

protected:
    ~IDropHandler() = default;
};

class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

class IMoveHandler {
public:
    // moveDir starts as None, so a handler that switches on it needs a case for no direction.
    virtual void OnMove(AxisEventData& eventData) = 0;

protected:
    ~IMoveHandler() = default;
};

class ISubmitHandler {
public:
    // Carries no position or button, as do the other handlers that take BaseEventData.
    virtual void OnSubmit(BaseEventData& eventData) = 0;

protected:
    ~ISubmitHandler() = default;
};

class ICancelHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;

protected:
    ~ICancelHandler() = default;
};

}  // namespace Engine
