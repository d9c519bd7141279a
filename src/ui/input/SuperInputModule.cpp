#include "ui/input/SuperInputModule.h"

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/rendering/Screen.h"
#include "ui/input/ExecuteEventsEx.h"
#include "ui/input/InputManager.h"
#include "ui/input/SuperPointerListener.h"

namespace VadevFramework {

using namespace Engine;

GameObject* SuperInputModule::GetInteractiveObj(GameObject* obj) {
    if (GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(obj)) return click;
    return ExecuteEvents::GetEventHandler<IDragHandler>(obj);
}

void SuperInputModule::Process() {
    if (!useCustomRay) {
        StandaloneInputModule::Process();
        return;
    }
    if (!m_PointerEventData) m_PointerEventData = std::make_unique<PointerEventData>();
    PointerEventData& record = *m_PointerEventData;
    bool selectedUsed = SendUpdateEventToSelectedObject();
    Ref<GameObject> previous = record.pointerCurrentRaycast.gameObject;
    record.Reset();
    CastRay();
    DispatchTrigger();
    DispatchPointerHover(record, previous.Get());
    EventSystem* system = eventSystem();
    if (!system || !system->sendNavigationEvents() || selectedUsed) return;
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
}

void SuperInputModule::CastRay() {
    PointerEventData& record = *m_PointerEventData;
    glm::vec2 old = record.position;
    m_RaycastResultCache.clear();
    record.position = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    if (EventSystem* system = eventSystem()) system->RaycastAll(record, m_RaycastResultCache);
    record.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
    record.position = record.pointerCurrentRaycast.screenPosition;
    record.delta = record.position - old;
}

void SuperInputModule::DispatchTrigger() {
    PointerEventData& record = *m_PointerEventData;
    bool pressed = false;
    bool released = false;
    InputManager::InputUpdate(pressed, released);
    ProcessPress(record, pressed, released);
    ProcessMove(record);
    if (s_EnabledDrag) ProcessDrag(record);
    GameObject* interactive = GetInteractiveObj(record.pointerCurrentRaycast.gameObject.Get());
    if (pressed) SuperPointerListener::InvokePointerDown(record.pointerCurrentRaycast, interactive);
    if (released) SuperPointerListener::InvokePointerUp(record.pointerCurrentRaycast, interactive);
}

void SuperInputModule::ProcessPress(PointerEventData& record, bool pressed, bool released) {
    if (pressed) ModifyFocus(record);
    ProcessPointerPress(record, pressed, released);
}

void SuperInputModule::ModifyFocus(PointerEventData& record) {
    GameObject* old = ExecuteEvents::GetEventHandler<IFocusHandler>(record.pointerPressRaycast.gameObject.Get());
    GameObject* now = ExecuteEvents::GetEventHandler<IFocusHandler>(record.pointerCurrentRaycast.gameObject.Get());
    if (old == now) return;
    ExecuteEvents::Execute(old, record, ExecuteEventsEx::UnFocusHandler());
    ExecuteEvents::Execute(now, record, ExecuteEventsEx::FocusHandler());
}

void SuperInputModule::ProcessMove(PointerEventData& record) {
    StandaloneInputModule::ProcessMove(record);
    GameObject* current = record.pointerCurrentRaycast.gameObject.Get();
    if (m_LastGazedObj.Get() == current) return;
    GameObject* left = m_LastGazedObj.Get();
    ExecuteEvents::ExecuteHierarchy(left, record, ExecuteEvents::deselectHandler);
    ExecuteEvents::ExecuteHierarchy(left, record, ExecuteEvents::pointerUpHandler);
    m_LastGazedObj = Ref<GameObject>(current);
}

void SuperInputModule::DispatchPointerHover(PointerEventData& record, GameObject* previous) {
    GameObject* current = record.pointerCurrentRaycast.gameObject.Get();
    GameObject* interactive = GetInteractiveObj(current);
    if (current && current == previous) {
        SuperPointerListener::InvokePointerHover(record.pointerCurrentRaycast, interactive);
        return;
    }
    if (previous) SuperPointerListener::InvokePointerExit(previous);
    if (current) SuperPointerListener::InvokePointerEnter(record.pointerCurrentRaycast, interactive);
}

}  // namespace VadevFramework
