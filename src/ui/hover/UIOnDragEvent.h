#pragma once

#include <functional>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// Runs its callbacks (each may be unset) on the engine's begin-drag, drag
// and end-drag notices of its element. Main thread only.
class UIOnDragEvent : public Engine::MonoBehaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    using Action = std::function<void()>;

    UIOnDragEvent() = default;

    void SetAction(Action beginDrag, Action drag, Action endDrag) {
        m_BeginDragEvent = std::move(beginDrag);
        m_DragEvent = std::move(drag);
        m_EndDragEvent = std::move(endDrag);
    }

    void OnBeginDrag(Engine::PointerEventData&) override {
        if (m_BeginDragEvent) m_BeginDragEvent();
    }
    void OnDrag(Engine::PointerEventData&) override {
        if (m_DragEvent) m_DragEvent();
    }
    void OnEndDrag(Engine::PointerEventData&) override {
        if (m_EndDragEvent) m_EndDragEvent();
    }

private:
    Action m_BeginDragEvent;
    Action m_DragEvent;
    Action m_EndDragEvent;
};

}  // namespace VadevFramework
