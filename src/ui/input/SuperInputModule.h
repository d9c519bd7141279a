#pragma once

#include <memory>

#include "engine/canvas/EventData.h"
#include "engine/core/Object.h"
#include "engine/events/StandaloneInputModule.h"

namespace VadevFramework {

// The input module of the ray pointer, in place of the standard one on the
// scene's event system object. Once per frame (Process), with useCustomRay:
//  1. update-selected to the selected element;
//  2. the cast: the hits of every raycaster, the front one the current hit;
//  3. press and release (the OR of the InputManager handlers), the pointer
//     focus, enter and exit, the release of an element the ray left, and
//     drag while EnabledDrag;
//  4. SuperPointerListener's down and up, then its hover, or exit and enter;
//  5. with navigation events and an unused update, the navigation move
//     (the axes) to the selected element, and with that unused too, submit
//     and cancel.
// Without useCustomRay it is the standard module. It keeps one pointer
// record, made at its first processing. EnabledDrag is process-wide; the
// start-up switches it off. Main thread only.
class SuperInputModule : public Engine::StandaloneInputModule {
public:
    SuperInputModule() = default;

    static bool EnabledDrag() { return s_EnabledDrag; }
    static void SetEnabledDrag(bool enabled) { s_EnabledDrag = enabled; }

    bool useCustomRay = true;

    void Process() override;
    // The click handler at or above the object, else the drag handler, else null.
    static Engine::GameObject* GetInteractiveObj(Engine::GameObject* obj);
    // The pointer record; null before the first processing.
    Engine::PointerEventData* pointerEventData() const { return m_PointerEventData.get(); }

protected:
    void ProcessMove(Engine::PointerEventData& pointerEvent) override;

private:
    void CastRay();
    void DispatchTrigger();
    void ProcessPress(Engine::PointerEventData& pointerEvent, bool pressed, bool released);
    void ModifyFocus(Engine::PointerEventData& pointerEvent);
    void DispatchPointerHover(Engine::PointerEventData& pointerEvent, Engine::GameObject* previous);

    std::unique_ptr<Engine::PointerEventData> m_PointerEventData;
    Engine::Ref<Engine::GameObject> m_LastGazedObj;

    static inline bool s_EnabledDrag = true;
};

}  // namespace VadevFramework
