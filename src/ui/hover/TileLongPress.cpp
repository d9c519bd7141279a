/*
 * Shows a tile's delete button on a long press and holds back the tile's normal tap meanwhile.
 * PointerEnter starts listening for long presses; OnLongTap shows the button, sends the hide event
 * to other tiles and empties the tap action. A simple tap or another tile's event leads to
 * HideBtn, which returns the action two frames later through a task.
 */
#include "ui/hover/TileLongPress.h"

#include "engine/routines/Routine.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {
namespace {

using TileNotice = Engine::Delegate<void()>;

// The Ref and the action are taken by value, so they live in the coroutine itself; the tap is
// looked up again after the wait because it may be gone by then.
Engine::Routine GiveTapBackAfterTwoFrames(Engine::Ref<UIOnHoverTap> tap, std::function<void()> action) {
    co_yield nullptr;
    co_yield nullptr;
    if (UIOnHoverTap* live = tap.Get()) live->m_TapEvent = std::move(action);
}

TouchEventController& TileTouch() { return TouchEventController::Instance(); }

}  // namespace

// The tile travels as a Ref, so a receiver gets null from TileOf once the tile is destroyed.
Engine::Value TileLongPress::TileRef(Engine::GameObject* tile) {
    return Engine::Value::FromObject(std::make_shared<Engine::Ref<Engine::GameObject>>(tile));
}

Engine::GameObject* TileLongPress::TileOf(const Engine::Value& value) {
    auto ref = value.AsObject<Engine::Ref<Engine::GameObject>>();
    return ref ? ref->Get() : nullptr;
}

TileLongPress::~TileLongPress() {
    if (m_GiveBackTask) m_GiveBackTask->Stop();
}

void TileLongPress::Bind(Engine::GameObject* deleteButton, UIOnHoverTap* tap, Action tapAction,
                         std::function<bool()> canDelete) {
    m_DeleteBtn = Engine::Ref<Engine::GameObject>(deleteButton);
    m_Tap = Engine::Ref<UIOnHoverTap>(tap);
    m_TapAction = std::move(tapAction);
    m_CanDelete = std::move(canDelete);
    SetButton(false);
}

bool TileLongPress::Shown() const { return m_DeleteBtn && m_DeleteBtn->activeSelf(); }

void TileLongPress::SetButton(bool shown) {
    if (Engine::GameObject* button = m_DeleteBtn.Get()) button->SetActive(shown);
}

void TileLongPress::PointerEnter() {
    // Removing first keeps a repeated enter from adding the listener twice.
    TileTouch().OnLongTapStart.RemoveListener(TileNotice::Bind<&TileLongPress::OnLongTap>(this));
    TileTouch().OnLongTapStart.AddListener(TileNotice::Bind<&TileLongPress::OnLongTap>(this));
}

void TileLongPress::PointerExit() {
    TileTouch().OnLongTapStart.RemoveListener(TileNotice::Bind<&TileLongPress::OnLongTap>(this));
}

void TileLongPress::OnLongTap() {
    // Without a canDelete function a long press does nothing.
    if (!m_CanDelete || !m_CanDelete()) return;
    if (SoundEffectManager::Instance().IsSoundEffectEnable()) AudioManager::Instance().PlaySound("LongPress");
    SetButton(true);
    TileTouch().OnSimpleTap.RemoveListener(TileNotice::Bind<&TileLongPress::HideBtn>(this));
    TileTouch().OnSimpleTap.AddListener(TileNotice::Bind<&TileLongPress::HideBtn>(this));
    m_Listeners.Register(m_HideEvent, OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    // This tile is registered by now and may get its own event; HideDeleteBtn ignores it because
    // the tile sent equals m_Tile.
    EventSystemManager::Instance().Send(m_HideEvent, {TileRef(m_Tile)});
    // A give-back still waiting from an earlier hide would restore the action while the button is
    // showing.
    if (m_GiveBackTask) m_GiveBackTask->Stop();
    if (UIOnHoverTap* tap = m_Tap.Get()) tap->m_TapEvent = nullptr;
}

void TileLongPress::HideDeleteBtn(int, const Engine::ObjectArray& param) {
    // An event with no parameter hides the button on every listening tile.
    if (param.empty() || TileOf(param[0]) != m_Tile) HideBtn();
}

void TileLongPress::HideBtn() {
    SetButton(false);
    TileTouch().OnSimpleTap.RemoveListener(TileNotice::Bind<&TileLongPress::HideBtn>(this));
    m_Listeners.UnRegister(m_HideEvent, OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    if (!m_Tap) return;
    if (m_GiveBackTask) m_GiveBackTask->Stop();
    m_GiveBackTask = VadevFramework::Task::CreateTask(GiveTapBackAfterTwoFrames(m_Tap, m_TapAction));
}

// The destructor stops only the task, so this has to run before the object goes, to take off touch
// listeners bound to it.
void TileLongPress::Disable() {
    SetButton(false);
    m_Listeners.UnRegister(m_HideEvent, OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    TileTouch().OnLongTapStart.RemoveListener(TileNotice::Bind<&TileLongPress::OnLongTap>(this));
    TileTouch().OnSimpleTap.RemoveListener(TileNotice::Bind<&TileLongPress::HideBtn>(this));
}

}  // namespace VadevFramework
