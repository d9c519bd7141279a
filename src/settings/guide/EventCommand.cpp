/*
 * Resolves the event's names once, when the parameters arrive, so that starting needs only the id
 * and a bad name shows up in the log early.
 */
#include "settings/guide/EventCommand.h"

#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "settings/guide/GuideEventName.h"

namespace Nimbo {

void EventCommand::SetParam(const Engine::ObjectArray& pv) {
    m_EnumName = GuideEventName::TextAt(pv, 0);
    m_MemberName = GuideEventName::TextAt(pv, 1);
    std::string error;
    m_EventID = GuideEventName::Resolve(m_EnumName, m_MemberName, error);
    if (!m_EventID) Engine::Debug::LogError("EventCommand: " + error);
}

void EventCommand::OnStart() {
    if (m_EventID) VadevFramework::EventSystemManager::Instance().Send(*m_EventID);
    // Reached with or without an id, so a bad table entry cannot hold up the guide.
    FinishStep();
}

}  // namespace Nimbo
