#pragma once

#include "engine/base/Value.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace Nimbo {

// Binds the guided tour to the shell: whether the tour is finished
// ("FinishGuide", an int in the default save file: absent or −1 until the
// tour was finished or left, 1 afterwards), clearing its progress (the
// data record) and starting it. There is no guide engine yet, so the tour
// has no track: starting it sets the ray for the tour (hidden, the pointer
// fixed at the centre) and listens for the home key, which leaves the
// tour: "FinishGuide" becomes 1, the ray is given back and the shell's home
// handling is registered, which the same home key then reaches, so that the
// home shows. Start-up reaches the module through the container
// (IGuideModule, GuideModuleFront). Main thread only.
class GuideModule : public VadevFramework::Singleton<GuideModule> {
public:
    static constexpr const char* kFinishGuideKey = "FinishGuide";

    // The guide engine's triggers and commands are still to come.
    void Initialized() {}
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
