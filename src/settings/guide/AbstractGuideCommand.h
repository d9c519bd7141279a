#pragma once

#include <memory>

#include "engine/base/Value.h"

namespace VadevFramework {

class GuideStep;

// The base of every guide command. The command factory makes a command when
// its step first starts; SetParam runs once, right after, when the table
// entry has a parameter part (an empty part gives an empty array). The step
// calls Start when it starts (OnStart runs when the command is not running)
// and Finish when it ends. A command reports completion with FinishStep,
// which ends its step synchronously: when it returns, every command of that
// step still running, the caller included, has had OnFinish(false). A
// command releases its listeners, timers and sounds in OnFinish; forceClean
// is true when the step stopped because its triggers stopped being ready.
// The command knows its step weakly: a command whose step is gone reports
// to nobody. Main thread only.
class AbstractGuideCommand {
public:
    virtual ~AbstractGuideCommand() = default;

    virtual void SetParam(const Engine::ObjectArray& /*pv*/) {}
    virtual void OnStart() {}
    virtual void OnFinish(bool /*forceClean*/) {}

    void Start();
    void Finish(bool forceClean);
    void FinishStep();

    bool IsRunning() const { return m_IsRunning; }
    void SetRunning(bool running) { m_IsRunning = running; }
    std::shared_ptr<GuideStep> guideStep() const { return m_GuideStep.lock(); }
    void SetGuideStep(const std::shared_ptr<GuideStep>& step) { m_GuideStep = step; }

private:
    std::weak_ptr<GuideStep> m_GuideStep;
    bool m_IsRunning = false;
};

}  // namespace VadevFramework
