#pragma once

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace Nimbo {

// The view system's set-up at start: Initialize installs the UIResSystem
// as the view framework's default bundle loader and listens for the
// application's quit, on which every view is quit (Release) and the
// listening ends. Start-up makes one, which lives for the process. Main
// thread only.
class UISystem {
public:
    void Initialize();
    void Release(int key, const Engine::ObjectArray& param);

private:
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
