#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "settings/guide/GuideTriggerHandler.h"

namespace VadevFramework {

class GuideStep;

// One guide of the "guide" table while it is tracked: its start triggers
// (the row's Trigger), its skip check (JumpTrigger, all ready at tracking
// time) and, once started, its steps: one GuideStep for each step row whose
// id is above the last finished step id, all tracked at once, so a step
// starts as soon as its triggers are ready and its RequireStepId is reached.
// The end of its last step row ends the guide (GuideManager::FinishGuide).
// The step list is walked by index and re-read at every pass: a step's
// start may end the guide and drop it. Main thread only.
class Guide : public GuideTriggerHandler {
public:
    explicit Guide(int guideID) : m_GuideID(guideID) {}

    int guideID() const { return m_GuideID; }
    bool IsActive() const { return m_IsActive; }
    int LastFinishStepID() const { return m_LastFinishStepID; }
    bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }
    // The steps built; empty before the start and after the end.
    std::vector<std::shared_ptr<GuideStep>> Steps() const { return m_GuideStep.value_or(StepList{}); }

    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    std::optional<TriggerList> GetTriggerArray() override;

    bool ActiveSelf();
    void AddStep(const std::shared_ptr<GuideStep>& step);
    void TrackNextStep();
    void OnStepFinish(const std::shared_ptr<GuideStep>& step, bool forceFinishAllSteps);
    void ClearSelf();
    void ForceClear();

private:
    using StepList = std::vector<std::shared_ptr<GuideStep>>;

    std::shared_ptr<Guide> Self() { return std::static_pointer_cast<Guide>(shared_from_this()); }

    int m_GuideID;
    std::optional<StepList> m_GuideStep;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;
};

}  // namespace VadevFramework
