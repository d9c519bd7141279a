/*
 * Reads the battery through a cached back-end and keeps a bar filled from it. Starting a refresh
 * cancels the running timer, fills the bar once and posts a repeating timer whose id is kept in
 * m_PowerTimerId. An id of −1 means that no timer is held.
 */
#include "shell/device/SystemPower.h"

#include "engine/core/Object.h"
#include "framework/core/Container.h"
#include "framework/tasks/Timer.h"

namespace Nimbo {

IPowerInfo* SystemPower::Info() {
    if (!m_PowerInfo) m_PowerInfo = VadevFramework::Container::Resolve<IPowerInfo>();
    return m_PowerInfo.get();
}

float SystemPower::Value() { return Info() ? Info()->Power() : 0.0f; }

void SystemPower::UpdatePower(Engine::Image* powerFillImage) { RunPowerTimer(powerFillImage); }

void SystemPower::RunPowerTimer(Engine::Image* powerFillImage) {
    // Without this the old timer's id would be overwritten below, and nothing could cancel that
    // timer any more.
    CancelPowerTimer();
    UpdatePower(Value(), powerFillImage);
    m_PowerTimerId = VadevFramework::Timer::Instance().Post2Really(
        [image = Engine::Ref<Engine::Image>(powerFillImage)](int) { UpdatePower(Value(), image.Get()); },
        kRefreshSeconds, -1);
}

void SystemPower::UpdatePower(float value, Engine::Image* powerFillImage) {
    if (powerFillImage) powerFillImage->SetFillAmount(value);
}

void SystemPower::CancelPowerTimer() {
    if (m_PowerTimerId == -1) return;
    VadevFramework::Timer::Instance().Cancel(m_PowerTimerId);
    m_PowerTimerId = -1;
}

void SystemPower::Reset() {
    CancelPowerTimer();
    m_PowerInfo.reset();
}

}  // namespace Nimbo
