/*
 * Works out what a source is playing by arithmetic on a clock that counts seconds of sound. The
 * clock moves with unscaled time multiplied by the pitch and stands still while paused; each sound
 * stores the reading at which it began, and the difference is how far it has played.
 * SetClockRunning must bank the time so far before the pitch or the paused state changes.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 3;

double Seconds(const AudioClip& clip) { return static_cast<double>(clip.samples()) / clip.frequency(); }

double Now() { return Time::unscaledTime(); }

}  // namespace

// With m_Clock 2, three seconds gone since m_ClockAt and pitch 2, the clock reads 8.
double AudioSource::Clock() const { return m_Paused ? m_Clock : m_Clock + (Now() - m_ClockAt) * m_Pitch; }

void AudioSource::SetClockRunning(bool running) {
    // Read first, because Clock depends on the m_ClockAt and m_Paused replaced below.
    m_Clock = Clock();
    m_ClockAt = Now();
    m_Paused = !running;
}

bool AudioSource::ClipPlays(double clock) const {
    if (!m_ClipStart || !m_Clip) return false;
    const double length = Seconds(*m_Clip);
    // A clip of length 0 does not play even when looping, which also keeps the fmod calls
    // elsewhere from dividing by 0.
    return length > 0 && (m_Loop || clock - *m_ClipStart < length);
}

// Forgets sounds that have ended. Without this, a finished clip would start playing again once
// SetLoop turned looping on.
void AudioSource::Settle() {
    const double clock = Clock();
    if (!ClipPlays(clock)) m_ClipStart.reset();
    std::erase_if(m_OneShots, [clock](const Voice& voice) { return clock - voice.start >= Seconds(*voice.clip); });
}

bool AudioSource::Refused(const char* operation) const {
    if (isActiveAndEnabled()) return false;
    Debug::LogWarning(std::string("AudioSource.") + operation + ": Can not play a disabled audio source");
    return true;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    m_ClipStart.reset();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    if (Refused("Play")) return;
    if (!m_Clip) {
        Debug::LogWarning("AudioSource.Play: \"" + name() + "\" has no clip");
        return;
    }
    Settle();
    // Also resumes one-shots held by a pause, and brings m_Clock up to now so that it can serve as
    // the start.
    SetClockRunning(true);
    m_ClipStart = m_Clock;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (Refused("PlayOneShot")) return;
    Settle();
    SetClockRunning(true);
    m_OneShots.push_back({std::move(clip), m_Clock});
}

void AudioSource::Pause() {
    if (!m_Paused) SetClockRunning(false);
}

void AudioSource::UnPause() {
    if (m_Paused) SetClockRunning(true);
}

void AudioSource::Stop() {
    m_ClipStart.reset();
    m_OneShots.clear();
    // Leaves the source unpaused, so the next sound does not begin on a frozen clock.
    SetClockRunning(true);
}

bool AudioSource::isPlaying() const {
    if (m_Paused) return false;
    const double clock = Clock();
    if (ClipPlays(clock)) return true;
    for (const Voice& voice : m_OneShots)
        if (clock - voice.start < Seconds(*voice.clip)) return true;
    return false;
}

float AudioSource::time() const {
    const double clock = Clock();
    if (!ClipPlays(clock)) return 0;
    const double played = clock - *m_ClipStart;
    // Five seconds into a looping clip of two seconds, this gives 1.
    return static_cast<float>(m_Loop ? std::fmod(played, Seconds(*m_Clip)) : played);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == m_Loop) return;
    Settle();
    // The round under way becomes the last one.
    if (!loop && m_ClipStart) {
        const double clock = Clock();
        // Moves the start to that of the current round: a 2 second clip begun at 10, with the
        // clock at 15, now counts from 14 and ends at 16.
        m_ClipStart = clock - std::fmod(clock - *m_ClipStart, Seconds(*m_Clip));
    }
    m_Loop = loop;
}

void AudioSource::SetVolume(float volume) {
    // Not a number fails both comparisons below and would be stored as it is.
    if (std::isnan(volume)) {
        Debug::LogWarning("AudioSource.volume: \"" + name() + "\" refused a volume that is not a number");
        return;
    }
    m_Volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

void AudioSource::SetPitch(float pitch) {
    // Written as a negation so that a value that is not a number is refused too.
    if (!(pitch >= 0)) {
        Debug::LogWarning("AudioSource.pitch: \"" + name() + "\" refused the rate " + std::to_string(pitch) +
                          " (0 to 3)");
        return;
    }
    // Banks the time played at the old rate; otherwise 4 seconds at rate 1 would count as 8 after
    // a change to 2.
    SetClockRunning(!m_Paused);
    m_Pitch = pitch > kMaxPitch ? kMaxPitch : pitch;
}

void AudioSource::SyncLifecycle() {
    // Stop forgets the start as well, so enabling the source again does not pick the sound up
    // where it was.
    if (!isActiveAndEnabled()) Stop();
}

}  // namespace Engine
