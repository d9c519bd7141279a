#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/video/MediaPlayer.h"
#include "platform/java/JavaObject.h"
#include "settings/guidescreens/SrtCues.h"

namespace Nimbo {

// The guide video's player component: it plays a local file through the
// phone's native video player (the Java object
// "com.quorvel.IJKOrrinPlugin.VideoPlugin", made at the first open) into a
// small RGB24 texture that the raw image on its own object shows, and reads
// the subtitle cues of a SubRip file for the subtitle display.
//
// Listeners get ReadyToPlay once the opened file is prepared and
// FinishedPlaying when a video that does not loop reaches its end (once,
// until a seek or a new file); an event goes to the listeners as they stood
// when it was raised. The Java side reports "OnPrepared" on its own thread;
// the call is queued to the main thread and falls silent once the component
// is gone. Every other member runs on the main thread; a Java call that
// throws is logged and answers 0 or false. Mute is the component's own
// state: the stand-in's player is silent.
class GuideVideoPlayer : public Engine::MonoBehaviour {
public:
    using EventType = Engine::MediaPlayerEventType;
    using ErrorCode = Engine::MediaPlayerErrorCode;
    using Listener = std::function<void(GuideVideoPlayer* player, EventType type, ErrorCode code)>;

    static constexpr const char* kJavaClass = "com.quorvel.IJKOrrinPlugin.VideoPlugin";
    static constexpr const char* kCallbackInterface = "com.quorvel.IJKOrrinPlugin.PlayerCallbackListener";
    static constexpr int kTextureWidth = 320;
    static constexpr int kTextureHeight = 180;

    static void RegistComponentType();

    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }
    size_t ListenerCount() const { return m_Listeners.size(); }

    void SetLooping(bool loop);
    bool Looping() const { return m_Loop; }
    // Opens a file by absolute path, not started unless `autoPlay`.
    void OpenMedia(const std::string& path, bool autoPlay);
    void Play();
    void CloseMedia();
    int AudioTrackCount();
    void SetAudioTrack(int index);
    void SetMuted(bool muted) { m_Muted = muted; }
    bool IsMuted() const { return m_Muted; }
    void SeekFast(double milliseconds);
    void DisableSubtitles() { m_Cues.clear(); }
    // Reads the cues of an absolute path; false (and no cues) when it cannot be read.
    bool EnableSubtitles(const std::string& path);
    // The cue at the position, empty while none shows or no file is open.
    const std::string& SubtitleText() const;

    const std::string& MediaPath() const { return m_MediaPath; }
    const Platform::JavaObject& NativeObject() const { return m_Plugin; }
    bool IsPlaying() const { return m_Playing; }
    std::int64_t PositionMs() const { return m_PositionMs; }

    void Update() override;
    void OnDestroy() override;

private:
    void EnsurePlugin();
    void OnPrepared();
    void Raise(EventType type);
    template <class... A>
    void JavaSend(const char* method, const A&... args);
    template <class R>
    R JavaAsk(const char* method, R fallback);

    Platform::JavaObject m_Plugin;
    std::shared_ptr<Platform::JavaProxy> m_Callback;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    std::vector<Listener> m_Listeners;
    std::vector<SrtCue> m_Cues;
    std::string m_MediaPath;
    bool m_Loop = false;
    bool m_AutoPlay = false;
    bool m_Prepared = false;
    bool m_Playing = false;
    bool m_Muted = false;
    bool m_EndRaised = false;
    std::int64_t m_PositionMs = 0;
    std::int64_t m_DurationMs = 0;
};

}  // namespace Nimbo
