// The control bar's side of VideoPlayerPresenter: its timers, the touch
// pad and pointer, the settings button and the back and home keys.
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/tasks/Timer.h"
#include "media/video/VideoPlayerPresenter.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/util/IRefreshModel.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using BarTouch = Engine::Delegate<void()>;

constexpr float kBarTouchSeconds = 3;
constexpr int kBarRefreshModel = 17;

void ShowBarRay(bool show) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnShowRay, {show});
}

std::shared_ptr<IRefreshModel> BarFileManagerRefresh() {
    return VadevFramework::Container::Resolve<IRefreshModel>(kBarRefreshModel);
}

}  // namespace

// ---- Control bar and touch

bool VideoPlayerPresenter::IsMenuShown() const {
    Engine::CanvasGroup* menu = m_View->MenuGroup();
    return menu && VadevFramework::CanvasGroupExtends::IsActive(menu);
}

// An id of -1 means that no timer is pending, so repeated calls do nothing.
void VideoPlayerPresenter::CancelMenuTimer() {
    if (m_MenuTimerId != -1) VadevFramework::Timer::Instance().Cancel(m_MenuTimerId);
    m_MenuTimerId = -1;
}

// Restarts the countdown that hides the bar, with at most one timer pending. While the pointer is
// on a control no timer starts, and the bar stays.
void VideoPlayerPresenter::RunMenuTimer(float seconds) {
    CancelMenuTimer();
    if (m_HoverObj) return;
    m_MenuTimerId = VadevFramework::Timer::Instance().Post2Really(
        [this](int) {
            // The timer has fired, so its id is dropped first; a later CancelMenuTimer then does
            // not cancel a spent one.
            m_MenuTimerId = -1;
            m_FirstShow = false;
            m_View->SetMenuActive(false);
            if (!VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable()) ShowBarRay(false);
        },
        seconds, 1);
}

void VideoPlayerPresenter::SetSimpleTapListening(bool listen) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    const auto tap = BarTouch::Bind<&VideoPlayerPresenter::OnSimpleTap>(this);
    // Removing before adding keeps one registration however often listening is switched on.
    touch.OnSimpleTap.RemoveListener(tap);
    if (listen) touch.OnSimpleTap.AddListener(tap);
}

// Records in m_FirstShow whether this touch opened the bar. With the bar hidden, the touch shows
// it and its tap leaves it open; the next touch finds it shown, clears the flag, and its tap hides
// it.
void VideoPlayerPresenter::OnTouchStart() {
    m_SimpleTap = false;
    ShowBarRay(true);
    CancelMenuTimer();
    if (IsMenuShown()) {
        m_FirstShow = false;
    } else {
        m_FirstShow = true;
        m_View->SetMenuActive(true);
    }
}

void VideoPlayerPresenter::OnTouchUp() {
    CancelMenuTimer();
    // A tap starts the timer even if it has hidden the bar, since the timer also switches off the
    // ray that OnTouchStart showed.
    if (m_SimpleTap || (IsMenuShown() && !m_HoverObj)) RunMenuTimer(kBarTouchSeconds);
}

void VideoPlayerPresenter::OnSimpleTap() {
    m_SimpleTap = true;
    if (m_HoverObj || m_FirstShow) return;
    if (IsMenuShown()) {
        m_View->SetMenuActive(false);
        m_FirstShow = false;
    }
    Engine::CanvasGroup* panel = m_View->SettingViewCanvas();
    // OnSettingBtnClick toggles, so it is called only for an open panel; otherwise this tap would
    // open it.
    if (panel && VadevFramework::CanvasGroupExtends::IsActive(panel)) OnSettingBtnClick();
}

void VideoPlayerPresenter::OnDoubleTap() {
    if (!m_HoverObj) OnPlayPauseBtnClick();
}

void VideoPlayerPresenter::OnPointerEnterEvent(Engine::RaycastResult, Engine::GameObject*) {
    m_HoverObj = true;
    // While the pointer is on a control, a tap belongs to that control and must not hide the bar.
    SetSimpleTapListening(false);
}

void VideoPlayerPresenter::OnPointerExitEvent(Engine::GameObject*) {
    m_HoverObj = false;
    SetSimpleTapListening(true);
}

void VideoPlayerPresenter::OnSliderSwipe(int, const Engine::ObjectArray& param) {
    auto swiping = VadevFramework::EventFlag(param, "VideoPlayerPresenter.OnSliderSwipe");
    // Without a readable flag in the message the timer stays as it is.
    if (!swiping) return;
    if (*swiping)
        CancelMenuTimer();
    else
        RunMenuTimer(kBarTouchSeconds);
}

void VideoPlayerPresenter::OnSettingBtnClick() {
    Engine::CanvasGroup* panel = m_View->SettingViewCanvas();
    // A missing panel counts as closed.
    const bool open = !(panel && VadevFramework::CanvasGroupExtends::IsActive(panel));
    m_View->SetSettingViewActive(open);
    if (open) {
        VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent("Nimbo_File", "Video_Setting", {});
        // The bar takes the panel with it when it hides, so no countdown may run while the panel
        // is open; closing the panel starts a new one.
        CancelMenuTimer();
    } else {
        RunMenuTimer(kBarTouchSeconds);
    }
}

// ---- Keys

void VideoPlayerPresenter::OnBackBtnDown() {
    // The flag is cleared before the view is popped; when no refresh model is registered, only the
    // pop happens.
    if (auto refresh = BarFileManagerRefresh()) refresh->SetRefreshFlag(false);
    VadevFramework::UIManager::Instance().Pop();
}

void VideoPlayerPresenter::OnHomeDown(int, const Engine::ObjectArray&) {
    if (auto refresh = BarFileManagerRefresh()) refresh->SetKeepLoadFlag(false);
}

}  // namespace Nimbo
