#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/EnumReflection.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

// What a media player reports to its listeners.
NIMBO_ENUM(MediaPlayerEventType, int, MetaDataReady = 0, ReadyToPlay, Started, FirstFrameReady, FinishedPlaying,
           Closing, Error)
NIMBO_ENUM(MediaPlayerErrorCode, int, None = 0, LoadFailed, DecodeFailed)

// The video player component: plays a media file or stream by absolute
// path or URL. The stand-in decodes nothing: opening records the path (and
// starts playback when asked), Play and Pause change the playing state,
// Stop closes the media, seeking moves the current time within the
// duration (0 for the stand-in, which reads no metadata), and the end of playback is reached when FinishPlayback is called
// (by a test, or by the host's script line `player end`); a looping player
// starts again from the beginning there instead.
//
// Listeners receive the player, the event type and an error code, in the
// order they were added; an event goes to the listeners as they stood when
// it was raised, so a listener may remove them all while it runs. Opening
// an empty path is refused with an error line and the Error event
// (LoadFailed). Main thread only.
class MediaPlayer final : public MonoBehaviour {
public:
    using Listener = std::function<void(MediaPlayer* player, MediaPlayerEventType type, MediaPlayerErrorCode code)>;

    MediaPlayer() = default;

    bool OpenMedia(const std::string& path, bool autoPlay);
    void Play();
    void Pause();
    void Stop();
    // The end of the media: playback stops and FinishedPlaying is raised,
    // or a looping player goes back to the start and plays on, raising
    // nothing. Nothing happens unless the player is playing (a paused or
    // stopped player does not reach its end).
    void FinishPlayback();
    void SetLoop(bool loop) { m_Loop = loop; }
    bool IsLooping() const { return m_Loop; }

    void SetMuted(bool muted) { m_Muted = muted; }
    // Milliseconds from the start, kept within the duration.
    void Seek(double milliseconds);
    double CurrentTimeMs() const { return m_PositionMs; }
    double DurationMs() const { return m_DurationMs; }

    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }
    size_t ListenerCount() const { return m_Listeners.size(); }

    const std::string& MediaPath() const { return m_MediaPath; }
    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return !m_MediaPath.empty() && !m_Playing; }
    bool IsMuted() const { return m_Muted; }

private:
    void Raise(MediaPlayerEventType type, MediaPlayerErrorCode code = MediaPlayerErrorCode::None);

    std::string m_MediaPath;
    bool m_Playing = false;
    bool m_Muted = false;
    bool m_Loop = false;
    double m_PositionMs = 0;
    double m_DurationMs = 0;
    std::vector<Listener> m_Listeners;
};

}  // namespace Engine
