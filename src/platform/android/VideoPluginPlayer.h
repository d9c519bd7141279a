#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/JavaInstance.h"
#include "platform/java/JavaProxy.h"

namespace Platform {

class VideoFileDecoder;

// The phone's native video player behind the simulated VideoPlugin class:
// it opens a local file with FFmpeg, reports the video's size and then that
// it is prepared to the callback proxy (OnVideoSizeChanged, OnPrepared) on
// its own decoder thread, and decodes the video's frames one ahead on that
// thread, each scaled to the size it was given as RGB24. UpdateTexture
// hands the waiting frame to NativeTextures under the texture name it was
// given, so the shell's texture shows it.
//
// Playback follows the caller's clock, never the wall clock: every call
// that reads or moves the position takes `now`, the frame loop's seconds
// (the class passes Time::unscaledTime). A frame is due once the position
// reaches its time; a frame whose time has passed before it was shown is
// skipped by the decoder. Only the video is decoded: the audio tracks are
// counted and one is chosen, nothing is heard. Open errors are logged and
// never reported to the proxy; the player then stays unprepared.
//
// Thread rules: every member but WaitIdle belongs to the thread that makes
// the bridge calls (the shell's main thread); the proxy is called on the
// decoder thread, which lives from the first load to Release or the
// destructor (both join it). WaitIdle may be called from any thread.
class VideoPluginPlayer {
public:
    VideoPluginPlayer();
    ~VideoPluginPlayer();
    VideoPluginPlayer(const VideoPluginPlayer&) = delete;
    VideoPluginPlayer& operator=(const VideoPluginPlayer&) = delete;

    void SetCallback(std::shared_ptr<JavaProxy> callback);
    // Drops the video played so far and opens `path` on the decoder thread.
    void Load(const std::string& path, std::int32_t textureName, int width, int height);
    void SetLoop(bool loop);
    void Play(double now);
    void Pause(double now);
    // Closes the video; the next Load opens another.
    void Stop();
    // Stop, and the decoder thread ends.
    void Release();
    // Moves to `fraction` (cut to 0..1) of the duration; its frame shows next even while paused.
    void SeekTo(float fraction, double now);
    float Speed() const;
    // Rates at or below 0 are ignored.
    void SetSpeed(float speed, double now);
    std::int64_t DurationMs() const;
    // The position in the video: 0 until prepared, within the duration (a looping video starts again).
    std::int64_t PositionMs(double now) const;
    int AudioTrackCount() const;
    // An index outside the tracks changes nothing.
    void SetAudioTrack(int index);
    int AudioTrack() const;
    // A decoded frame is due.
    bool IsUpdateFrame(double now);
    // Hands the waiting frame to the texture; nothing when none waits.
    void UpdateTexture();

    // Returns once the decoder thread has nothing to do: the file opened
    // (and the proxy told) or refused, the next frame decoded, or the video
    // at its end. For tests, which wait on the player instead of on time.
    void WaitIdle();

private:
    void EnsureThread();
    void Run();
    bool NeedsFrame() const;
    bool HasWork() const;
    std::int64_t TimelineMs(double now) const;
    void OpenNext(std::unique_lock<std::mutex>& lock);
    void DecodeNext(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::thread m_Thread;
    std::unique_ptr<VideoFileDecoder> m_Media;  // the decoder thread's own
    std::shared_ptr<JavaProxy> m_Callback;

    // What the owner asked of the thread.
    bool m_Running = false;  // the decoder thread has been started and not yet joined
    bool m_Quit = false;
    bool m_OpenAsked = false;
    bool m_CloseAsked = false;
    bool m_SeekAsked = false;
    bool m_Busy = false;
    std::uint64_t m_Generation = 0;  // moves on at every load, stop and seek
    std::string m_Path;
    std::int32_t m_TextureName = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::int64_t m_SeekMs = 0;

    // The opened video.
    bool m_Opened = false;
    bool m_Ended = false;
    std::int64_t m_DurationMs = 0;
    int m_AudioTracks = 0;
    int m_AudioTrack = 0;

    // The clock: the timeline runs on past the duration while looping.
    bool m_Loop = true;
    bool m_Playing = false;
    float m_Speed = 1;
    std::int64_t m_AnchorMs = 0;
    double m_AnchorTime = 0;
    std::int64_t m_WantedMs = 0;

    // The frame decoded ahead.
    bool m_HasFrame = false;
    bool m_ShowAtOnce = false;
    std::int64_t m_FrameMs = 0;
    std::int64_t m_FrameStepMs = 0;  // how long a frame of the opened video shows
    std::vector<std::uint8_t> m_Frame;
    std::vector<std::uint8_t> m_Spare;
};

// The player of a VideoPlugin Java object; null for any other object.
VideoPluginPlayer* VideoPluginPlayerOf(const std::shared_ptr<JavaInstance>& object);

}  // namespace Platform
