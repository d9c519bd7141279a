#pragma once

#include <functional>

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/touch/SwipeList.h"

namespace Nimbo {

// The input a scrolled store list page takes while it is shown: the back
// key runs `onBack`, reaching the floor and the touch pad's swipe run
// `hideArrow`, and the swipe listens to one finger in space-ray mode, else
// to two (switched again on ViewEventID::OnSpaceMode, which also turns the
// swipe list off and on). Begin at each showing, End at each hiding (and
// destruction). Main thread only.
class StorePageInput {
public:
    StorePageInput(std::function<void()> onBack, std::function<void()> hideArrow,
                   std::function<VadevFramework::SwipeList*()> swipeList);
    ~StorePageInput();
    StorePageInput(const StorePageInput&) = delete;
    StorePageInput& operator=(const StorePageInput&) = delete;

    void Begin();
    void End();

    void OnBack();
    void OnSwipe();
    void OnReachFloor(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);

private:
    void Subscribe(bool oneFinger);
    void Unsubscribe();

    std::function<void()> m_OnBack;
    std::function<void()> m_HideArrow;
    std::function<VadevFramework::SwipeList*()> m_SwipeList;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
    bool m_Active = false;
};

}  // namespace Nimbo
