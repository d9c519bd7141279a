/*
 * Turns a step's table row into running commands and takes them down again. The trigger base calls
 * OnAllTriggerEvent, which starts the step through ActiveSelf and LoadCommand or cleans its
 * commands up when readiness is lost. OnCommandFinish hands a completion on to the guide instead
 * of ending the step itself. m_IsActive changes before the commands are called, so a call that
 * comes back in from a command sees the new state.
 */
#include "settings/guide/GuideStep.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "framework/tables/TDGuideStep.h"
#include "settings/guide/Guide.h"
#include "settings/guide/GuideConfigParamProcess.h"
#include "settings/guide/GuideFactory.h"

namespace VadevFramework {

std::optional<TriggerList> GuideStep::GetTriggerArray() {
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_StepID);
    if (!row) return std::nullopt;
    return LoadTrigger(row->trigger(), CommonText(row->commonParam()));
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    std::shared_ptr<Guide> owner = m_Guide.lock();
    if (ready && !m_IsActive) {
        TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_StepID);
        if (!row || !owner) return;
        // A required id of 0 or less sets no condition. With 3 required and 2 as the last finished
        // step the start is refused, while 3 or 4 passes. A refused step stays inactive, and the
        // next trigger check tries again.
        if (row->requireStepId() > 0 && row->requireStepId() > owner->LastFinishStepID()) return;
        ActiveSelf();
    } else if (!ready && m_IsActive) {
        std::shared_ptr<GuideStep> keep = Self();
        // Tracking goes on here, so the step can start again with the same commands once its
        // triggers are ready.
        m_IsActive = false;
        FinishCommands(true);
    }
}

std::optional<GuideStep::CommandList> GuideStep::LoadCommand() const {
    using Process = GuideConfigParamProcess;
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_StepID);
    if (!row) return std::nullopt;
    std::vector<Process::Entry> entries = Process::SplitEntries(row->command());
    if (entries.empty()) return std::nullopt;
    std::optional<Engine::ObjectArray> common =
        Process::ProcessCommon(CommonText(row->commonParam()), Process::RowKind::Command);
    CommandList commands;
    for (const Process::Entry& entry : entries) {
        std::shared_ptr<AbstractGuideCommand> command = GuideCommandFactory::Instance().Create(entry.name);
        if (!command) {
            Engine::Debug::LogError("Create Command Failed:" + entry.name);
            continue;
        }
        try {
            if (entry.params) command->SetParam(Process::EntryParam(entry, common));
        } catch (const std::exception& error) {
            Engine::Debug::LogError("GuideStep " + std::to_string(m_StepID) + ": " + entry.name +
                                    " refused its parameters, skipped: " + error.what());
            // A refused entry costs only itself: of three entries with one refused, the other two
            // form the list in table order.
            continue;
        }
        commands.push_back(std::move(command));
    }
    if (commands.empty()) return std::nullopt;
    return commands;
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    std::shared_ptr<GuideStep> keep = Self();
    // A failed load leaves the list unset, so the next attempt reads the row again.
    if (!m_CommandList) m_CommandList = LoadCommand();
    if (!m_CommandList) return false;
    Engine::Debug::Log("#GuideStep Start:" + std::to_string(m_StepID));
    m_IsActive = true;
    // A command may end the step inside its OnStart; the later ones still start.
    for (size_t i = 0; i < m_CommandList->size(); ++i) {
        std::shared_ptr<AbstractGuideCommand> command = (*m_CommandList)[i];
        // Set on each start, since a command may let go of its step when it finishes, as
        // OpenPanelCommand does.
        command->SetGuideStep(keep);
        command->Start();
    }
    return true;
}

void GuideStep::FinishCommands(bool forceClean) {
    for (size_t i = 0; m_CommandList && i < m_CommandList->size(); ++i) {
        std::shared_ptr<AbstractGuideCommand> command = (*m_CommandList)[i];
        command->Finish(forceClean);
    }
}

// Tracking stops even if the step never started, so its triggers can no longer start it. The
// commands are finished only if it was active, which makes a second call harmless to them.
void GuideStep::Finish() {
    std::shared_ptr<GuideStep> keep = Self();
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    FinishCommands(false);
    Engine::Debug::Log("#GuideStep Finish:" + std::to_string(m_StepID));
}

// Unlike Finish, this reaches the commands of an inactive step too; without a loaded list there is
// nothing to call.
void GuideStep::ForceFinish() {
    std::shared_ptr<GuideStep> keep = Self();
    StopTrack();
    m_IsActive = false;
    FinishCommands(false);
    Engine::Debug::Log("#GuideStep Finish:" + std::to_string(m_StepID));
}

void GuideStep::OnCommandFinish() {
    std::shared_ptr<GuideStep> keep = Self();
    if (std::shared_ptr<Guide> owner = m_Guide.lock()) owner->OnStepFinish(keep, false);
}

}  // namespace VadevFramework
