/*
 * Implements three trigger conditions: one that always holds, one read from the save file and one
 * set by an event. Each makes its isReady answer true before it reports true, because the handler
 * that listens reads isReady and not the reported value.
 */
#include "settings/guide/GuideTriggers.h"

#include "engine/core/Debug.h"
#include "platform/save/SaveSystem.h"
#include "settings/guide/GuideEventName.h"

namespace Nimbo {

void EmptyTrigger::Start(Listener listener) {
    if (listener) listener(true, *this);
}

bool FirstTrigger::isReady() const { return Platform::SaveSystem::Instance().Load<int>(kFirstStartKey, -1) == -1; }

void FirstTrigger::Start(Listener listener) {
    m_Listener = std::move(listener);
    if (!isReady()) {
        if (m_Listener) m_Listener(false, *this);
        return;
    }
    // A copy: the report may stop this trigger, which drops the listener.
    if (Listener report = m_Listener) report(true, *this);
    // Saved only after the report: isReady reads this key, so an earlier save would make the
    // trigger look unready to the handler during its own report.
    Platform::SaveSystem::Instance().Save(kFirstStartKey, 1);
}

void EventTrigger::SetParam(const Engine::ObjectArray& param) {
    m_EnumName = GuideEventName::TextAt(param, 0);
    m_MemberName = GuideEventName::TextAt(param, 1);
    std::string error;
    std::optional<int> id = GuideEventName::Resolve(m_EnumName, m_MemberName, error);
    if (!id) {
        Engine::Debug::LogError("EventTrigger: " + error);
        return;
    }
    m_EventID = *id;
}

void EventTrigger::Start(Listener listener) {
    m_Listener = std::move(listener);
    m_Events.Register(m_EventID, VadevFramework::OnEvent::Bind<&EventTrigger::OnEvent>(this));
}

void EventTrigger::Stop() {
    // m_IsReady is left alone, so an event that has arrived still counts at the next start.
    m_Listener = nullptr;
    m_Events.UnRegister(m_EventID, VadevFramework::OnEvent::Bind<&EventTrigger::OnEvent>(this));
}

void EventTrigger::OnEvent(int, const Engine::ObjectArray&) {
    m_IsReady = true;
    // The local copy keeps the callable alive if the report leads to Stop, which clears
    // m_Listener.
    if (Listener report = m_Listener) report(true, *this);
}

}  // namespace Nimbo
