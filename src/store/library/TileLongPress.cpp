/*
 * Turns a long tap on a hovered tile into a visible delete button and takes the tile's normal tap
 * away while that button is up. PointerEnter subscribes to the long tap; OnLongTap shows the
 * button, listens for the next simple tap and the hide event, and empties the tap handler. HideBtn
 * reverses this and returns the handler through a delayed task. Bind has to come first, because
 * without m_CanDelete a long tap does nothing.
 */
#include "store/library/TileLongPress.h"

#include "engine/routines/Routine.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "ui/input/TouchEventController.h"

namespace Nimbo {
namespace {

using Notice = Engine::Delegate<void()>;

// The handler stays empty across both yields, so it is not back yet while the tap that hid the
// button is being handled. The Ref is resolved only after the wait, since the tap component may be
// destroyed meanwhile.
Engine::Routine GiveTapBackAfterTwoFrames(Engine::Ref<VadevFramework::UIOnHoverTap> tap, std::function<void()> action) {
    co_yield nullptr;
    co_yield nullptr;
    if (VadevFramework::UIOnHoverTap* live = tap.Get()) live->m_TapEvent = std::move(action);
}

VadevFramework::TouchEventController& Touch() { return VadevFramework::TouchEventController::Instance(); }

}  // namespace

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

void TileLongPress::Bind(Engine::GameObject* deleteButton, VadevFramework::UIOnHoverTap* tap, Action tapAction,
                         std::function<bool()> canDelete) {
    m_DeleteBtn = Engine::Ref<Engine::GameObject>(deleteButton);
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(tap);
    m_TapAction = std::move(tapAction);
    m_CanDelete = std::move(canDelete);
    SetButton(false);
}

bool TileLongPress::Shown() const { return m_DeleteBtn && m_DeleteBtn->activeSelf(); }

void TileLongPress::SetButton(bool shown) {
    if (Engine::GameObject* button = m_DeleteBtn.Get()) button->SetActive(shown);
}

void TileLongPress::PointerEnter() {
    // Removing first keeps a single subscription when two enters arrive without an exit between
    // them.
    Touch().OnLongTapStart.RemoveListener(Notice::Bind<&TileLongPress::OnLongTap>(this));
    Touch().OnLongTapStart.AddListener(Notice::Bind<&TileLongPress::OnLongTap>(this));
}

void TileLongPress::PointerExit() {
    Touch().OnLongTapStart.RemoveListener(Notice::Bind<&TileLongPress::OnLongTap>(this));
}

void TileLongPress::OnLongTap() {
    if (!m_CanDelete || !m_CanDelete()) return;
    if (VadevFramework::SoundEffectManager::Instance().IsSoundEffectEnable())
        VadevFramework::AudioManager::Instance().PlaySound("LongPress");
    SetButton(true);
    Touch().OnSimpleTap.RemoveListener(Notice::Bind<&TileLongPress::HideBtn>(this));
    Touch().OnSimpleTap.AddListener(Notice::Bind<&TileLongPress::HideBtn>(this));
    m_Listeners.Register(m_HideEvent, VadevFramework::OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    // This tile has just registered for the same event, so it may receive its own message; the
    // tile sent along lets HideDeleteBtn keep this button up while the other tiles close theirs.
    VadevFramework::EventSystemManager::Instance().Send(m_HideEvent, {TileRef(m_Tile)});
    // A return still pending from an earlier hide would put the tap back while the button is
    // showing.
    if (m_GiveBackTask) m_GiveBackTask->Stop();
    if (VadevFramework::UIOnHoverTap* tap = m_Tap.Get()) tap->m_TapEvent = nullptr;
}

void TileLongPress::HideDeleteBtn(int, const Engine::ObjectArray& param) {
    // An event without a parameter names no tile to spare, so it hides the button too.
    if (param.empty() || TileOf(param[0]) != m_Tile) HideBtn();
}

void TileLongPress::HideBtn() {
    SetButton(false);
    Touch().OnSimpleTap.RemoveListener(Notice::Bind<&TileLongPress::HideBtn>(this));
    m_Listeners.UnRegister(m_HideEvent, VadevFramework::OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    if (!m_Tap) return;
    if (m_GiveBackTask) m_GiveBackTask->Stop();
    m_GiveBackTask = VadevFramework::Task::CreateTask(GiveTapBackAfterTwoFrames(m_Tap, m_TapAction));
}

// Does not restore the tap handler, which may be empty after a long press. The owner sets it again
// on reuse, as WebFavNode does in OnEnable.
void TileLongPress::Disable() {
    SetButton(false);
    m_Listeners.UnRegister(m_HideEvent, VadevFramework::OnEvent::Bind<&TileLongPress::HideDeleteBtn>(this));
    Touch().OnLongTapStart.RemoveListener(Notice::Bind<&TileLongPress::OnLongTap>(this));
    Touch().OnSimpleTap.RemoveListener(Notice::Bind<&TileLongPress::HideBtn>(this));
}

}  // namespace Nimbo
