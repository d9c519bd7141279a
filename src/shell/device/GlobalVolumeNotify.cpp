/*
 * Enters and quits the volume notice's view and runs the timer that hides it, with the timer id
 * and the permission flag in statics. A permitted Show and every Hide cancel the pending timer
 * first, so an old timer cannot close a notice shown later.
 */
#include "shell/device/GlobalVolumeNotify.h"

#include "framework/tasks/Timer.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void GlobalVolumeNotify::Show(float autoHideTime) {
    if (!m_CanActive) return;
    CancelTimer();
    VadevFramework::UIManager::Instance().Enter(kViewId, VadevFramework::EnterOptions::None);
    // Without a positive time no timer is started, and the notice stays until something quits it.
    if (autoHideTime <= 0) return;
    m_TaskTimer = VadevFramework::Timer::Instance().Post2Really(
        [](int) {
            Quit();
            m_TaskTimer = -1;
        },
        autoHideTime);
}

void GlobalVolumeNotify::Hide() {
    CancelTimer();
    Quit();
}

void GlobalVolumeNotify::SetCanActive(bool active) {
    m_CanActive = active;
    if (!active) Hide();
}

void GlobalVolumeNotify::CancelTimer() {
    if (m_TaskTimer != -1) VadevFramework::Timer::Instance().Cancel(m_TaskTimer);
}

void GlobalVolumeNotify::Quit() {
    VadevFramework::UIManager::Instance().Quit(kViewId, VadevFramework::QuitOptions::None);
}

// Restores the starting state but does not quit a view that is still showing.
void GlobalVolumeNotify::Reset() {
    CancelTimer();
    m_TaskTimer = -1;
    m_CanActive = true;
}

}  // namespace Nimbo
