#pragma once

#include <functional>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// Runs its callbacks (each may be unset) on the engine's begin-drag, drag
// and end-drag notices of its element. Each runs from a copy, so it may
// replace the actions while it runs. Main thread only.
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
        if (Action action = m_BeginDragEvent) action();
    }
    void OnDrag(Engine::PointerEventData&) override {
        if (Action action = m_DragEvent) action();
    }
    void OnEndDrag(Engine::PointerEventData&) override {
        if (Action action = m_EndDragEvent) action();
    }

private:
    Action m_BeginDragEvent;
    Action m_DragEvent;
    Action m_EndDragEvent;
};

}  // namespace VadevFramework
