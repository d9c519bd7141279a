#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays clips on its game object. There is no sound device: the source
// keeps a playback clock and reads each sound as ended once that clock has
// run through the clip's length, so a clip of length L at pitch p plays for
// L / p seconds. The clock advances with the unscaled frame clock
// (Time::unscaledTime), as the engine's audio does not follow the time scale;
// it stands still while the source is paused.
//
// The source plays its own clip (Play; looping or once) and, on top of it,
// any number of one-shot clips (PlayOneShot), which share its pause, pitch
// and Stop. A disabled source, or one whose object is inactive, plays
// nothing: starting a sound there is refused with a warning, and disabling
// stops what plays. Volume and mute are kept and do not change timing.
// Main thread only.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    // Stops the source's own clip if it plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the source's clip from its beginning (again, if it plays) and
    // lifts a pause.
    void Play();
    // Plays `clip` once on top of what plays, and lifts a pause.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    void Pause();
    void UnPause();
    // Ends every sound of the source and lifts a pause.
    void Stop();

    // A sound plays and the source is not paused.
    bool isPlaying() const;
    // Seconds into the source's own clip; 0 when it does not play.
    float time() const;

    bool loop() const { return m_Loop; }
    // Switching looping off lets the current round of the clip finish.
    void SetLoop(bool loop);
    float volume() const { return m_Volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return m_Pitch; }
    // Clamped to at most 3; a negative rate is refused with a warning.
    void SetPitch(float pitch);
    bool mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }

protected:
    void SyncLifecycle() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double start;  // playback clock when it began
    };

    // Playback seconds so far: pitch-weighted unscaled time while not paused.
    double Clock() const;
    // Rebases the clock on the current frame time, running or paused.
    void SetClockRunning(bool running);
    bool ClipPlays(double clock) const;
    // Forgets the sounds that have ended.
    void Settle();
    bool Refused(const char* operation) const;

    std::shared_ptr<AudioClip> m_Clip;
    std::optional<double> m_ClipStart;  // while the own clip plays
    std::vector<Voice> m_OneShots;
    double m_Clock = 0;
    double m_ClockAt = 0;  // unscaled time at which m_Clock was taken
    bool m_Paused = false;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Mute = false;
};

}  // namespace Engine
