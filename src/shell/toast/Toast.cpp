/*
 * Both kinds of toast follow one path: close whatever shows, write the text into the shared model,
 * enter the view, then post the auto-hide timer. The model must be written before the view is
 * entered, because the presenters read it as they start to show.
 */
#include "shell/toast/Toast.h"

#include "framework/core/Container.h"
#include "framework/tasks/Timer.h"
#include "shell/toast/IToastModel.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::Timer;
using VadevFramework::UIManager;

constexpr int kFired = -1;

// Enters the toast's view and, for a time above 0, posts its auto-hide.
void Open(int viewId, float autoHideTime, int& timer, void (*quit)()) {
    UIManager::Instance().Enter(viewId);
    // A time of 0 or less posts no timer, and the stored id stays that of an earlier one.
    if (autoHideTime <= 0) return;
    timer = Timer::Instance().Post2Really(
        [&timer, quit](int) {
            // The id is captured by reference, which holds because both callers pass a static
            // member that outlives the timer.
            quit();
            timer = kFired;
        },
        autoHideTime);
}

void CancelAndQuit(int timer, void (*quit)()) {
    // The view is closed in either case, even when there is no timer left to cancel.
    if (timer != kFired) Timer::Instance().Cancel(timer);
    quit();
}

}  // namespace

void Toast::Show(const std::string& content, float autoHideTime) {
    // Both kinds are closed whichever is about to show, since they share one model.
    Hide();
    HideIconToast();
    if (auto model = VadevFramework::Container::Resolve<IToastModel>()) model->SetContent(content);
    Open(kToastView, autoHideTime, m_TaskTimer, &Quit);
}

void Toast::ShowIconToast(ToastType type, const std::string& content, float autoHideTime) {
    Hide();
    HideIconToast();
    if (auto model = VadevFramework::Container::Resolve<IToastModel>()) {
        model->SetType(type);
        model->SetContent(content);
    }
    Open(kIconToastView, autoHideTime, m_IconTaskTimer, &QuitIconToast);
}

void Toast::Hide() { CancelAndQuit(m_TaskTimer, &Quit); }
void Toast::HideIconToast() { CancelAndQuit(m_IconTaskTimer, &QuitIconToast); }

void Toast::Quit() { UIManager::Instance().Quit(kToastView); }
void Toast::QuitIconToast() { UIManager::Instance().Quit(kIconToastView); }

// Only the stored values are reset: no timer is cancelled and no view is closed.
void Toast::Reset() {
    IsVoice = false;
    m_TaskTimer = 0;
    m_IconTaskTimer = 0;
}

}  // namespace Nimbo
