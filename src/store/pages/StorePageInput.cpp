/*
 * Ties a page's back, floor and swipe input to its time on screen. Begin and End mirror each
 * other: what one pushes, registers or subscribes, the other takes away, with m_Active recording
 * which state holds. The callbacks given at construction do the page's own work.
 */
#include "store/pages/StorePageInput.h"

#include "framework/events/EventFlag.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/navigation/BackLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

// Built afresh for both Push and Pop; the same method and object make the two actions match.
BackLogic::Action PageInputBack(StorePageInput* input) {
    return BackLogic::Action::Bind<&StorePageInput::OnBack>(input);
}

Engine::EventAction<> PageInputSwipe(StorePageInput* input) {
    return Engine::Delegate<void()>::Bind<&StorePageInput::OnSwipe>(input);
}

}  // namespace

StorePageInput::StorePageInput(std::function<void()> onBack, std::function<void()> hideArrow,
                               std::function<VadevFramework::SwipeList*()> swipeList)
    : m_OnBack(std::move(onBack)), m_HideArrow(std::move(hideArrow)), m_SwipeList(std::move(swipeList)) {}

StorePageInput::~StorePageInput() { End(); }

void StorePageInput::Begin() {
    // A second Begin starts over instead of listening twice.
    if (m_Active) End();
    m_Active = true;
    BackLogic::Instance().Push(PageInputBack(this));
    m_Listeners.Register(ViewEventID::OnReachFloor, OnEvent::Bind<&StorePageInput::OnReachFloor>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&StorePageInput::OnSpaceMode>(this));
    Subscribe(VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
}

void StorePageInput::End() {
    // Makes repeated calls harmless, as when the destructor follows a hiding.
    if (!m_Active) return;
    m_Active = false;
    BackLogic::Instance().Pop(PageInputBack(this));
    m_Listeners.UnRegisterAll();
    Unsubscribe();
}

void StorePageInput::OnBack() {
    if (m_OnBack) m_OnBack();
}

void StorePageInput::OnSwipe() {
    if (m_HideArrow) m_HideArrow();
}

void StorePageInput::OnReachFloor(int, const Engine::ObjectArray&) { OnSwipe(); }

void StorePageInput::OnSpaceMode(int, const Engine::ObjectArray& param) {
    const auto isOn = VadevFramework::EventFlag(param, "StorePageInput.OnSpaceMode");
    // Without a readable flag the current subscription stays.
    if (!isOn) return;
    Unsubscribe();
    // One finger needs both: the mode reported on and the ray enabled. On with the ray disabled
    // still means two fingers.
    Subscribe(*isOn && VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
    if (VadevFramework::SwipeList* swipe = m_SwipeList ? m_SwipeList() : nullptr) {
        swipe->Active(false);
        swipe->Active(true);
    }
}

void StorePageInput::Subscribe(bool oneFinger) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    (oneFinger ? touch.OnSwipe : touch.On2FingerSwipe).AddListener(PageInputSwipe(this));
}

void StorePageInput::Unsubscribe() {
    auto& touch = VadevFramework::TouchEventController::Instance();
    // Which of the two was subscribed is not recorded, so both are cleared.
    touch.OnSwipe.RemoveListener(PageInputSwipe(this));
    touch.On2FingerSwipe.RemoveListener(PageInputSwipe(this));
}

}  // namespace Nimbo
