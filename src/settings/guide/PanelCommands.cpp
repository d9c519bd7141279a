/*
 * Opens and closes views on behalf of guide steps. Both commands read their view id through
 * ReadGuideViewId and skip the view when it is negative. ClosePanelCommand completes in its start,
 * while OpenPanelCommand stays registered until an event or its own finish releases it.
 */
#include "settings/guide/PanelCommands.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "framework/events/ids/EngineEventID.h"
#include "settings/guide/GuideEventName.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::OnEvent;

OnEvent PanelFinishListener(OpenPanelCommand* command) {
    return OnEvent::Bind<&OpenPanelCommand::OnFinishOpenPanel>(command);
}

}  // namespace

int ReadGuideViewId(const Engine::ObjectArray& pv, const char* command) {
    std::string text = GuideEventName::TextAt(pv, 0);
    int id = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be used up: "12" gives 12, but "12a" stops at the "a" and gives -1, as
    // do an empty text and a number too large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Engine::Debug::LogError(std::string(command) + ": the view id \"" + text + "\" is no number");
        return -1;
    }
    return id;
}

void OpenPanelCommand::SetParam(const Engine::ObjectArray& pv) { m_ViewId = ReadGuideViewId(pv, kTypeName); }

void OpenPanelCommand::OnStart() {
    // Registered before the view is entered, so an event sent while it opens is heard. With no
    // view to enter, the command still waits for the event.
    m_Events.Register(EngineEventID::OnFinishOpenPanelCommand, PanelFinishListener(this));
    if (m_ViewId >= 0) VadevFramework::UIManager::Instance().Enter(m_ViewId, VadevFramework::EnterOptions::PushStack);
}

void OpenPanelCommand::OnFinishOpenPanel(int, const Engine::ObjectArray& param) {
    if (param.empty()) {
        FinishStep();
        return;
    }
    m_Events.UnRegister(EngineEventID::OnFinishOpenPanelCommand, PanelFinishListener(this));
    Finish(GuideEventName::ReadFlag(param.front()));
}

void OpenPanelCommand::OnFinish(bool forceClean) {
    m_Events.UnRegister(EngineEventID::OnFinishOpenPanelCommand, PanelFinishListener(this));
    // Letting go of the step means a later FinishStep has no step to complete;
    // GuideStep::ActiveSelf sets it again before the next start.
    if (forceClean)
        FinishStep();
    else
        SetGuideStep(nullptr);
}

void ClosePanelCommand::OnStart() {
    if (m_ViewId >= 0) VadevFramework::UIManager::Instance().Quit(m_ViewId, VadevFramework::QuitOptions::LeaveStack);
    FinishStep();
}

}  // namespace Nimbo
