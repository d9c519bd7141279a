#pragma once

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Value.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace Nimbo {

// The stack of back-key handlers: the screen in front decides what the back
// key does. A screen pushes its handler when it starts showing and pops it
// when it hides; the back key (AndroidEventID::BackBtnDown, once Initialize
// has registered the listener) calls the top handler without removing it.
// Handlers are equal when they call the same method of the same object; the
// same handler may be pushed more than once.
//
// Before Initialize every operation but Initialize does nothing, so handlers
// pushed before start-up are lost. Pop(onEsc) removes the topmost entry of
// that handler wherever it lies, so a screen hidden while another screen's
// handler is above its own leaves no handler behind; entries above it keep
// their order.
//
// Main thread only. A handler's exception goes on to the sender of the key.
class BackLogic : public VadevFramework::Singleton<BackLogic> {
public:
    using Action = Engine::Delegate<void()>;

    void Initialize();
    // Removes the listener; the stack keeps its handlers.
    void Release();
    void OnBackBtnDown(int key, const Engine::ObjectArray& param);
    void Push(Action onEsc);
    void PushNoContains(Action onEsc);
    void Pop();
    void Pop(Action onEsc);
    void Clear();

    // The handlers, the most recent last.
    const std::vector<Action>& Handlers() const { return m_OnEscStack; }
    bool Initialized() const { return m_Init; }

private:
    friend class VadevFramework::Singleton<BackLogic>;
    BackLogic() = default;

    std::vector<Action> m_OnEscStack;
    bool m_Init = false;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
