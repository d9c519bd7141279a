#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "ui/manager/IPopUIModule.h"
#include "ui/manager/PopUIModule.h"

namespace VadevFramework {

// The view manager: the one way screens are opened and closed. Every
// operation goes, unchanged, to the PopUIModule it makes when it is first
// used (the rules are there):
//
//   UIManager::Instance().Enter(24, EnterOptions::PushStack);
//   UIManager::Instance().Enter(IntGroup::Get(24, 0), EnterOptions::None, [] { ... });
//   UIManager::Instance().Pop();
//   UIManager::Instance().QuitAll(24, QuitOptions::None, StayOptions::PushStack);
//
// Main thread only (Instance itself may be reached from any thread).
class UIManager : public Singleton<UIManager>, public IPopUIModule {
public:
    void AddOnViewEnterStartEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewEnterStartEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewEnterCompletedEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewEnterCompletedEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewQuitStartEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewQuitStartEvent(const OnViewSwitchDelegate& listener) override;
    void AddOnViewQuitCompletedEvent(OnViewSwitchDelegate listener) override;
    void RemoveOnViewQuitCompletedEvent(const OnViewSwitchDelegate& listener) override;

    void Enter(int viewId, EnterOptions options = EnterOptions::None, Action callback = {}) override;
    void Enter(const IntGroup& viewGroup, EnterOptions options = EnterOptions::None, Action callback = {}) override;
    bool Pop(Action callback = {}) override;
    void Quit(int viewId, QuitOptions options = QuitOptions::None, Action callback = {}) override;
    void Quit(const IntGroup& viewGroup, QuitOptions options = QuitOptions::None, Action callback = {}) override;
    void QuitAll(QuitOptions options = QuitOptions::None) override;
    void QuitAll(const IntGroup& stayViewGroup, QuitOptions options, StayOptions stayOptions) override;
    void QuitAll(int stayViewId, QuitOptions options, StayOptions stayOptions) override;
    void ResetStack() override;
    void ResetDic() override;
    void Preload(int viewId, bool instantiate) override;
    void Preload(const IntGroup& viewGroup, bool instantiate) override;
    void UnFocus(int viewId) override;
    void UnFocus(const IntGroup& viewGroup) override;

    // The manager's state as it stands (the view stack, the known views),
    // for reading.
    const PopUIModule& State() const { return *m_Module; }

private:
    friend class Singleton<UIManager>;
    UIManager() : m_Module(std::make_unique<PopUIModule>()) {}

    std::unique_ptr<PopUIModule> m_Module;
};

}  // namespace VadevFramework
