#pragma once

#include "engine/base/Value.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace Nimbo {

// Binds the guided tour to the shell: it registers the tour's triggers and
// commands with the guide engine (Initialized), keeps whether the tour is
// finished ("FinishGuide", an int in the default save file: absent or −1
// until the tour was finished or left, 1 afterwards), clears its progress
// (the data record) and starts it: the guide engine tracks the guides of
// the tables, the ray is set for the tour (hidden, the pointer fixed at the
// centre) and the module listens for the home key, which leaves the tour:
// "FinishGuide" becomes 1, every guide is force-cleared (nothing of the
// tour runs on), the ray is given back and the shell's home handling is
// registered, which the same home key then reaches, so that the home
// shows. Start-up reaches the module through the container (IGuideModule,
// GuideModuleFront). Main thread only.
class GuideModule : public VadevFramework::Singleton<GuideModule> {
public:
    static constexpr const char* kFinishGuideKey = "FinishGuide";

    void Initialized();
    bool IsFinishGuide();
    void ClearGuide();
    void StartGuide();
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    // Stops listening for the home key (tests: a new process).
    void Reset();

private:
    friend class VadevFramework::Singleton<GuideModule>;
    GuideModule() = default;

    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
