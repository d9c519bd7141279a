/*
 * Drives a tween's clock and its two ways of ending. MoveTo sets the clock and shows the matching
 * state but only reports the end, leaving the caller to run Finish. Finish and Deactivate both
 * test and clear m_Active first, so a tween ends once, by one of them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

Tween::Tween(float duration, Ease ease)
    : m_Duration(std::max(duration, 0.0f)), m_Ease(ease), m_CreatedFrame(Time::frameCount()) {}

Tween& Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    m_IgnoreTimeScale = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

bool Tween::MoveTo(float elapsed) {
    m_Elapsed = std::min(elapsed, TotalDuration());
    float position = m_Elapsed - m_Delay;
    if (position < 0) return false;
    if (!m_Started) {
        m_Started = true;
        Startup();
    }
    bool atEnd = m_Elapsed >= TotalDuration();
    if (atEnd) position = m_Duration;  // exactly, whatever the rounding of delay + duration
    // With delay 0.5 and duration 2, elapsed 1.5 gives position 1 and fraction 0.5; a zero
    // duration goes straight to 1, avoiding a division by zero.
    float fraction = m_Duration > 0 ? position / m_Duration : 1.0f;
    Apply(EaseValue(m_Ease, fraction), position);
    return atEnd;
}

void Tween::Finish() {
    if (!m_Active) return;
    m_Active = false;
    m_Complete = true;
    // Taken out after the flags are set, so a Kill from inside the callback finds the tween
    // inactive and returns.
    std::function<void()> callback = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Tween.OnComplete: ") + e.what());
    } catch (...) {
        Debug::LogError("Tween.OnComplete: unknown exception");
    }
}

void Tween::Deactivate() {
    if (!m_Active) return;
    m_Active = false;
    m_OnComplete = nullptr;
    OnDeactivate();
}

void Tween::Kill(bool complete) {
    if (m_Nested) {
        Debug::LogError("Tween.Kill: \"" + m_Id + "\" is inside a sequence and ends with it");
        return;
    }
    if (!m_Active) return;
    if (!complete || !TargetAlive()) {
        Deactivate();
        return;
    }
    // May also run Startup, when the delay had not yet passed.
    MoveTo(TotalDuration());
    Finish();
}

}  // namespace Engine
