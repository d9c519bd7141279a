/*
 * Counts star picks for the view and ends the screen after the third. The view calls OnClick once
 * for each star it hides, and each showing starts the count again. The close runs from a timer,
 * apart from the presenter's life, while the effect pool is given back when the presenter is
 * destroyed.
 */
#include "settings/guidescreens/GuideClickPresenter.h"

#include <string>

#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/tasks/Timer.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

constexpr int kClicksToClose = 3;

}  // namespace

void GuideClickPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_ClickCount = 0;
    VadevFramework::EventSystemManager& bus = VadevFramework::EventSystemManager::Instance();
    bus.Send(VadevFramework::PointerRayEventID::OnShowRay, Engine::ObjectArray{true});
    bus.Send(VadevFramework::PointerRayEventID::OnPointerFixedCenter, Engine::ObjectArray{false});
}

void GuideClickPresenter::OnClick() {
    ++m_ClickCount;
    VadevFramework::AudioManager::Instance().PlaySound(kSoundPrefix + std::to_string(m_ClickCount), false, {});
    // Every call from the third on posts a close, so a single close rests on each star hiding as
    // it is picked.
    if (m_ClickCount < kClicksToClose) return;
    // The view quits itself with Destroy when the timer fires; the presenter
    // may be gone by then, so the timer holds nothing of it.
    VadevFramework::Timer::Instance().Post2Really(
        [](int) {
            VadevFramework::UIManager::Instance().Quit(static_cast<int>(ViewId::GuideClickView),
                                                       VadevFramework::QuitOptions::Destroy);
            // Sent after the quit call, so the guide moves on only once this screen has been told
            // to go.
            VadevFramework::EventSystemManager::Instance().Send(
                VadevFramework::EngineEventID::OnFinishOpenPanelCommand);
        },
        kCloseSeconds);
}

void GuideClickPresenter::OnDestroy() {
    PresenterBase::OnDestroy();
    if (m_View) m_View->DestroyPool();
}

}  // namespace Nimbo
