/*
 * Guards start and finish with one flag, so that a repeated call does not run the hooks again.
 */
#include "settings/guide/AbstractGuideCommand.h"

#include "settings/guide/GuideStep.h"

namespace VadevFramework {

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    // Set before OnStart, since a command may complete its step from inside it, and Finish would
    // skip a command not yet marked as running.
    m_IsRunning = true;
    OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (std::shared_ptr<GuideStep> step = m_GuideStep.lock()) step->OnCommandFinish();
}

}  // namespace VadevFramework
