/*
 * Keeps a player's path, playing flag and position, and reports changes to its listeners through
 * Raise. State is set before the event goes out, except that opening over earlier media raises
 * Closing while the old path is still readable.
 */
#include "engine/video/MediaPlayer.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine {

bool MediaPlayer::OpenMedia(const std::string& path, bool autoPlay) {
    if (path.empty()) {
        Debug::LogError("MediaPlayer.OpenMedia: no path given");
        // A refused open stops playback but keeps the earlier path and position.
        m_Playing = false;
        Raise(MediaPlayerEventType::Error, MediaPlayerErrorCode::LoadFailed);
        return false;
    }
    if (!m_MediaPath.empty()) Raise(MediaPlayerEventType::Closing);
    m_MediaPath = path;
    // Cleared so that the Play below does not return early when the earlier media was playing.
    m_Playing = false;
    m_PositionMs = 0;
    Raise(MediaPlayerEventType::MetaDataReady);
    Raise(MediaPlayerEventType::ReadyToPlay);
    if (autoPlay) Play();
    return true;
}

void MediaPlayer::Play() {
    if (m_MediaPath.empty() || m_Playing) return;
    m_Playing = true;
    Raise(MediaPlayerEventType::Started);
}

void MediaPlayer::Pause() { m_Playing = false; }

void MediaPlayer::Stop() {
    if (m_MediaPath.empty()) return;
    m_Playing = false;
    m_MediaPath.clear();
    m_PositionMs = 0;
    Raise(MediaPlayerEventType::Closing);
}

void MediaPlayer::Seek(double milliseconds) {
    // Written as a negated test so that NaN also becomes 0, as negative values do.
    if (!(milliseconds > 0)) milliseconds = 0;
    m_PositionMs = std::min(milliseconds, m_DurationMs);
}

void MediaPlayer::FinishPlayback() {
    if (!m_Playing) return;
    if (m_Loop) {
        m_PositionMs = 0;
        return;
    }
    m_Playing = false;
    Raise(MediaPlayerEventType::FinishedPlaying);
}

void MediaPlayer::Raise(MediaPlayerEventType type, MediaPlayerErrorCode code) {
    // Iterates a copy, since a listener may change m_Listeners while the loop runs.
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& listener : listeners)
        if (listener) listener(this, type, code);
}

}  // namespace Engine
