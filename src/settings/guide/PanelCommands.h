#pragma once

#include "framework/events/EventRegisterHelper.h"
#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// [0] a view id in decimal; a text that does not parse is logged and
// leaves -1 (no view).
int ReadGuideViewId(const Engine::ObjectArray& pv, const char* command);

// Enters its view (PushStack; none for -1) and waits for the guide screen's
// 1000008 (OnFinishOpenPanelCommand): without parameters it completes the
// step; with one, read as a flag, the command finishes itself with it:
// true completes the step, false forgets the step without completing it
// (the restart of the tour).
class OpenPanelCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "OpenPanelCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnFinishOpenPanel(int key, const Engine::ObjectArray& param);
    int ViewId() const { return m_ViewId; }

private:
    int m_ViewId = -1;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

// Quits its view (LeaveStack; none for -1) and completes at once.
class ClosePanelCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "ClosePanelCommand";
    void SetParam(const Engine::ObjectArray& pv) override { m_ViewId = ReadGuideViewId(pv, kTypeName); }
    void OnStart() override;

private:
    int m_ViewId = -1;
};

}  // namespace Nimbo
