#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "settings/guide/AbstractGuideCommand.h"
#include "settings/guide/GuideTriggerHandler.h"

namespace VadevFramework {

class Guide;

// One step of a started guide ("guide_step" row by id): when its triggers
// are all ready and its RequireStepId is reached it starts its commands,
// made from the row's Command on the first start and kept; the first
// command that reports completion ends it. When its triggers stop being
// ready it stops again (OnFinish(true) to its commands). A step without
// trigger text, or whose command text makes no command, never starts. It
// knows its guide weakly. Main thread only.
class GuideStep : public GuideTriggerHandler {
public:
    explicit GuideStep(int stepID) : m_StepID(stepID) {}

    int stepID() const { return m_StepID; }
    std::shared_ptr<Guide> guide() const { return m_Guide.lock(); }
    void SetGuide(const std::shared_ptr<Guide>& guide) { m_Guide = guide; }
    bool IsActive() const { return m_IsActive; }

    void OnAllTriggerEvent(bool ready) override;
    std::optional<TriggerList> GetTriggerArray() override;

    bool ActiveSelf();
    void Finish();
    void ForceFinish();
    void OnCommandFinish();

private:
    using CommandList = std::vector<std::shared_ptr<AbstractGuideCommand>>;

    std::shared_ptr<GuideStep> Self() { return std::static_pointer_cast<GuideStep>(shared_from_this()); }
    std::optional<CommandList> LoadCommand() const;
    void FinishCommands(bool forceClean);

    int m_StepID;
    std::weak_ptr<Guide> m_Guide;
    std::optional<CommandList> m_CommandList;
    bool m_IsActive = false;
};

}  // namespace VadevFramework
