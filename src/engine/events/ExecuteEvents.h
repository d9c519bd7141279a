#pragma once

#include <exception>
#include <string>

#include "engine/canvas/EventData.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// How the UI event system delivers an event to an element: every component
// of the target object that implements the handler interface T and is
// enabled and active (or is not a behaviour) gets the call, in component
// order. A handler's exception is logged at error level and ends only that
// call. The walk re-reads the object's component list, so handlers may add
// or destroy components. The event functions (pointerEnterHandler, …) are
// the calls that each handler interface answers; a pointer or move event
// function handed data of another kind logs an error and calls nothing.
// Main thread only.
class ExecuteEvents {
public:
    template <class T>
    using EventFunction = void (*)(T& handler, BaseEventData& eventData);

    static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) {
        Pointer(d, h, &IPointerEnterHandler::OnPointerEnter);
    }
    static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d) {
        Pointer(d, h, &IPointerExitHandler::OnPointerExit);
    }
    static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d) {
        Pointer(d, h, &IPointerDownHandler::OnPointerDown);
    }
    static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d) {
        Pointer(d, h, &IPointerUpHandler::OnPointerUp);
    }
    static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d) {
        Pointer(d, h, &IPointerClickHandler::OnPointerClick);
    }
    static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
        Pointer(d, h, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    static void beginDragHandler(IBeginDragHandler& h, BaseEventData& d) {
        Pointer(d, h, &IBeginDragHandler::OnBeginDrag);
    }
    static void dragHandler(IDragHandler& h, BaseEventData& d) { Pointer(d, h, &IDragHandler::OnDrag); }
    static void endDragHandler(IEndDragHandler& h, BaseEventData& d) { Pointer(d, h, &IEndDragHandler::OnEndDrag); }
    static void dropHandler(IDropHandler& h, BaseEventData& d) { Pointer(d, h, &IDropHandler::OnDrop); }
    static void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
    static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
    static void moveHandler(IMoveHandler& h, BaseEventData& d) {
        auto* axis = dynamic_cast<AxisEventData*>(&d);
        if (!axis) {
            Debug::LogError("ExecuteEvents: a move event was sent without axis event data");
            return;
        }
        h.OnMove(*axis);
    }
    static void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
    static void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

    // True when at least one component took the call.
    template <class T>
    static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<T> functor) {
        bool handled = false;
        for (int i = 0; target && target->IsAlive() && i < target->GetComponentCount(); ++i) {
            T* handler = HandlerOf<T>(target->GetComponentAtIndex(i));
            if (!handler) continue;
            handled = true;
            try {
                functor(*handler, eventData);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("ExecuteEvents: a handler failed: ") + e.what());
            }
        }
        return handled;
    }

    // Delivers to the first of root and its ancestors that handles T; that object, or null.
    template <class T>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<T> functor) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (Execute<T>(t->gameObject(), eventData, functor)) return t->gameObject();
        return nullptr;
    }

    // The first of root and its ancestors that handles T, or null.
    template <class T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root && root->IsAlive() ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<T>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    template <class T>
    static bool CanHandleEvent(GameObject* go) {
        for (int i = 0; go && i < go->GetComponentCount(); ++i)
            if (HandlerOf<T>(go->GetComponentAtIndex(i))) return true;
        return false;
    }

private:
    template <class T>
    static T* HandlerOf(Component* component) {
        if (!component->IsAlive()) return nullptr;
        T* handler = dynamic_cast<T*>(component);
        if (!handler) return nullptr;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        return !behaviour || behaviour->isActiveAndEnabled() ? handler : nullptr;
    }

    template <class T>
    static void Pointer(BaseEventData& data, T& handler, void (T::*method)(PointerEventData&)) {
        auto* pointer = dynamic_cast<PointerEventData*>(&data);
        if (!pointer) {
            Debug::LogError("ExecuteEvents: a pointer event was sent without pointer event data");
            return;
        }
        (handler.*method)(*pointer);
    }
};

}  // namespace Engine
