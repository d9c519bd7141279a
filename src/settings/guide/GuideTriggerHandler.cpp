/*
 * Starts and stops a set of triggers and turns their separate reports into one ready or not-ready
 * decision. StartTrack loads the list through the virtual GetTriggerArray, whose overrides can
 * build it with LoadTrigger, and each report then leads to CheckAllTriggerState. That check reads
 * the triggers' own state and calls OnAllTriggerEvent, where a subclass acts on the result.
 */
#include "settings/guide/GuideTriggerHandler.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "settings/guide/GuideConfigParamProcess.h"
#include "settings/guide/GuideFactory.h"

namespace VadevFramework {

bool GuideTriggerHandler::StartTrack() {
    std::shared_ptr<GuideTriggerHandler> keep = shared_from_this();
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (!m_TriggerList) m_TriggerList = GetTriggerArray();
        if (!m_TriggerList) return false;
        // Set before the triggers start, because one may report inside its Start and the check
        // ignores reports while this is false.
        m_IsTracking = true;
        std::weak_ptr<GuideTriggerHandler> weak = keep;
        ITrigger::Listener listener = [weak](bool result, ITrigger& trigger) {
            if (std::shared_ptr<GuideTriggerHandler> handler = weak.lock()) handler->OnTriggerEvent(result, trigger);
        };
        for (size_t i = 0; i < m_TriggerList->size(); ++i) (*m_TriggerList)[i]->Start(listener);
    }
    // Also catches a trigger that is ready but did not report on starting, such as an EventTrigger
    // whose event came during an earlier tracking. A second StartTrack while tracking does only
    // this check.
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!m_IsTracking) return;
    // Cleared first, so a report made during a Stop decides nothing. The list is kept, and the
    // next tracking starts the same objects.
    m_IsTracking = false;
    for (size_t i = 0; m_TriggerList && i < m_TriggerList->size(); ++i) (*m_TriggerList)[i]->Stop();
}

// The reported result is ignored: one trigger's true says nothing about the others.
void GuideTriggerHandler::OnTriggerEvent(bool, ITrigger&) { CheckAllTriggerState(); }

void GuideTriggerHandler::CheckAllTriggerState() {
    // A handler stopped while its triggers started (its guide or step ended
    // inside a start) decides nothing more: it would start again.
    if (!m_IsTracking || !m_TriggerList || m_TriggerList->empty()) return;
    std::shared_ptr<GuideTriggerHandler> keep = shared_from_this();
    for (size_t i = 0; i < m_TriggerList->size(); ++i) {
        if (!(*m_TriggerList)[i]->isReady()) {
            OnAllTriggerEvent(false);
            return;
        }
    }
    OnAllTriggerEvent(true);
}

std::optional<TriggerList> GuideTriggerHandler::LoadTrigger(std::string_view context,
                                                            std::optional<std::string_view> common) {
    using Process = GuideConfigParamProcess;
    std::vector<Process::Entry> entries = Process::SplitEntries(context);
    if (entries.empty()) return std::nullopt;
    // Parsed once for the row, so the entries all draw on the same common values.
    std::optional<Engine::ObjectArray> commonParams = Process::ProcessCommon(common, Process::RowKind::Trigger);
    TriggerList triggers;
    for (const Process::Entry& entry : entries) {
        std::shared_ptr<ITrigger> trigger = GuideTriggerFactory::Instance().Create(entry.name);
        if (!trigger) {
            Engine::Debug::LogError("Create Trigger Failed:" + entry.name);
            continue;
        }
        try {
            // An entry written without parameters never gets SetParam and keeps its defaults.
            if (entry.params) trigger->SetParam(Process::EntryParam(entry, commonParams));
        } catch (const std::exception& error) {
            Engine::Debug::LogError("GuideTriggerHandler: " + entry.name +
                                    " refused its parameters, skipped: " + error.what());
            continue;
        }
        triggers.push_back(std::move(trigger));
    }
    if (triggers.empty()) return std::nullopt;
    return triggers;
}

}  // namespace VadevFramework
