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
// (the data record), starts it and ends it.
//
// StartGuide tracks the guides of the tables once the start-up read of the
// tables has finished (at once when it has), sets the ray for the tour
// (hidden, the pointer fixed at the centre) and listens for the home key,
// which leaves the tour: "FinishGuide" becomes 1 and command 3
// (RestartGuideCommand) undoes the tour, which ends it through FinishGuide
// (every guide force-cleared, the last guide marked finished, the ray given
// back) and sends the home key on to the shell's home handling. Start-up
// reaches the module through the container (IGuideModule,
// GuideModuleFront). Main thread only.
class GuideModule : public VadevFramework::Singleton<GuideModule> {
public:
    static constexpr const char* kFinishGuideKey = "FinishGuide";

    void Initialized();
    bool IsFinishGuide();
    // Whether the tour's last guide (the id that equals the number of guide rows) is marked finished.
    bool IsLastGuideFinish();
    void ClearGuide();
    void StartGuide();
    void ReStartGuide();
    void FinishGuide();
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    // Stops listening for the home key (tests: a new process).
    void Reset();

private:
    friend class VadevFramework::Singleton<GuideModule>;
    GuideModule() = default;

    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
