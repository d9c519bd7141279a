/*
 * Drives one guide from its triggers to its last step. Ready triggers activate it, activation
 * builds the steps still to be done, and each finished step reports to OnStepFinish, which either
 * tracks the rest or clears the guide. m_LastFinishStepID marks the progress: steps with an id at
 * or below it count as done, so ids have to rise in the order of the steps. Calls to a step or the
 * manager can lead back here, so methods that make them hold a shared pointer to the guide.
 */
#include "settings/guide/Guide.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "settings/guide/GuideManager.h"
#include "settings/guide/GuideStep.h"

namespace VadevFramework {

bool Guide::CheckNeedJump() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideID);
    // A guide without a table row is jumped, whereas one whose jump triggers are absent or fail to
    // load is not.
    if (!row) return true;
    if (row->jumpTrigger().empty()) return false;
    std::optional<TriggerList> jump = LoadTrigger(row->jumpTrigger(), CommonText(row->commonParam()));
    if (!jump || jump->empty()) return false;
    // Every trigger has to be ready. An empty list would pass this loop and jump the guide, which
    // is why it is turned away above.
    for (const std::shared_ptr<ITrigger>& trigger : *jump)
        if (!trigger->isReady()) return false;
    return true;
}

std::optional<TriggerList> Guide::GetTriggerArray() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideID);
    if (!row) return std::nullopt;
    return LoadTrigger(row->trigger(), CommonText(row->commonParam()));
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (m_IsActive) return true;
    std::shared_ptr<Guide> keep = Self();
    m_IsActive = true;
    // A list already filled through AddStep is used as it is, without reading the table or the
    // saved progress.
    if (!m_GuideStep) {
        m_LastFinishStepID = GuideManager::Instance().GetGuideLastStep(m_GuideID);
        StepList steps;
        for (const TDGuideStepTable::RowPtr& row : TDGuideStepTable::GetDataAsGuideID(m_GuideID)) {
            // With 3 as the saved last step, rows 1 to 3 are left out and the guide resumes at the
            // next higher id.
            if (row->id() <= m_LastFinishStepID) continue;
            auto step = std::make_shared<GuideStep>(row->id());
            step->SetGuide(keep);
            steps.push_back(std::move(step));
        }
        // Active without steps, the guide never finishes; it stays active, so
        // this is said once.
        if (steps.empty()) {
            Engine::Debug::LogError("m_GuideStep==null");
            return false;
        }
        m_GuideStep = std::move(steps);
    }
    Engine::Debug::Log("#Guide Start:" + std::to_string(m_GuideID));
    TrackNextStep();
    return true;
}

void Guide::AddStep(const std::shared_ptr<GuideStep>& step) {
    if (!m_GuideStep) m_GuideStep.emplace();
    m_GuideStep->push_back(step);
    step->SetGuide(Self());
}

void Guide::TrackNextStep() {
    if (!m_GuideStep) {
        Engine::Debug::LogError("m_GuideStep==null");
        return;
    }
    std::shared_ptr<Guide> keep = Self();
    // The list is tested again on each pass, because starting a step can finish the guide and
    // reset the list, which would leave an iterator dangling. The copied pointer keeps the current
    // step alive through its own call.
    for (size_t i = 0; m_GuideStep && i < m_GuideStep->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideStep)[i];
        if (step->stepID() > m_LastFinishStepID)
            step->StartTrack();
        else
            step->Finish();
    }
}

void Guide::OnStepFinish(const std::shared_ptr<GuideStep>& step, bool forceFinishAllSteps) {
    std::shared_ptr<Guide> keep = Self();
    // The mark only moves up, so a step that reports twice is passed to the manager once.
    if (step->stepID() > m_LastFinishStepID) {
        m_LastFinishStepID = step->stepID();
        GuideManager::Instance().FinishStep(*step);
    }
    TDGuideStepTable::RowPtr last = TDGuideStepTable::GetGuideLastStep(m_GuideID);
    // The end is judged by the table's last step, not by the list in memory; if the table has
    // none, the guide ends here too.
    if (forceFinishAllSteps || !last || last->id() == m_LastFinishStepID) {
        ClearSelf();
        GuideManager::Instance().FinishGuide(keep);
        Engine::Debug::Log("#Guide Finish:" + std::to_string(m_GuideID));
        return;
    }
    TrackNextStep();
}

void Guide::ClearSelf() {
    std::shared_ptr<Guide> keep = Self();
    StopTrack();
    if (!m_IsActive) return;
    // Cleared before the steps finish, so that a nested call returns at the test above instead of
    // walking the list again.
    m_IsActive = false;
    for (size_t i = 0; m_GuideStep && i < m_GuideStep->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideStep)[i];
        step->Finish();
    }
    m_GuideStep.reset();
}

// Unlike ClearSelf, this goes on when the guide is inactive, so steps added before activation are
// force-finished and dropped as well.
void Guide::ForceClear() {
    std::shared_ptr<Guide> keep = Self();
    StopTrack();
    m_IsActive = false;
    for (size_t i = 0; m_GuideStep && i < m_GuideStep->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideStep)[i];
        step->ForceFinish();
    }
    m_GuideStep.reset();
}

}  // namespace VadevFramework
