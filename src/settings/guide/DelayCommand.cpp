/*
 * Reads a delay from the table's text, waits that long on a timer and then completes the step.
 */
#include "settings/guide/DelayCommand.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "framework/tasks/Timer.h"
#include "settings/guide/GuideEventName.h"

namespace Nimbo {

void DelayCommand::SetParam(const Engine::ObjectArray& pv) {
    if (pv.empty()) return;
    std::string text = GuideEventName::TextAt(pv, 0);
    float delay = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
    // The whole text has to be a number: "1.5" is taken, while "1.5s" stops short of the end, is
    // logged and leaves the delay as it was.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Engine::Debug::LogError("DelayCommand: the delay \"" + text + "\" is no number");
        return;
    }
    m_DelayTime = delay;
}

void DelayCommand::OnStart() {
    CancelTimer();
    Engine::LifetimeToken::Watcher watch = m_Token.Watch();
    m_TimerID = VadevFramework::Timer::Instance().Post2Scale(
        [this, watch](int) {
            if (watch.expired()) return;
            // The id is dropped first because FinishStep leads back into OnFinish, which would
            // otherwise cancel a timer that has already fired.
            m_TimerID = -1;
            FinishStep();
        },
        m_DelayTime);
}

void DelayCommand::OnFinish(bool) { CancelTimer(); }

void DelayCommand::CancelTimer() {
    if (m_TimerID > 0) VadevFramework::Timer::Instance().Cancel(m_TimerID);
    m_TimerID = -1;
}

}  // namespace Nimbo
