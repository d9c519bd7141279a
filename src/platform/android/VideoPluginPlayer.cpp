/*
 * Plays a video's pictures through one mutex, two condition variables and a decoder thread. The
 * owner's calls only set request flags and clock values under m_Lock and then signal m_Wake; Run
 * takes the requests one by one and releases the lock for the slow work on m_Media. Each stop or
 * seek raises m_Generation, so work that was under way with the lock released can tell that its
 * result is stale. Pictures return through m_Frame: IsUpdateFrame moves the wanted time on and
 * says whether one is due, and UpdateTexture takes it, which makes the thread decode the next.
 */
#include "platform/android/VideoPluginPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/rendering/NativeTextures.h"
#include "platform/android/VideoFileDecoder.h"

namespace Platform {
namespace {

// A texture side the player accepts; bigger sizes are refused before anything is allocated.
constexpr int kMaxTextureSide = 8192;

// Runs on the decoder thread, where an exception leaving the thread function would end the
// process, so a std::exception from the proxy is logged here.
void TellProxy(const std::shared_ptr<JavaProxy>& callback, const std::string& method, JavaArgs args) {
    if (!callback) return;
    try {
        callback->InvokeTaking(method, std::move(args));
    } catch (const std::exception& error) {
        Engine::Debug::LogError("VideoPlugin: " + method + " threw: " + error.what());
    }
}

}  // namespace

VideoPluginPlayer::VideoPluginPlayer() = default;

VideoPluginPlayer::~VideoPluginPlayer() { Release(); }

void VideoPluginPlayer::SetCallback(std::shared_ptr<JavaProxy> callback) {
    std::lock_guard guard(m_Lock);
    m_Callback = std::move(callback);
}

// The caller holds m_Lock, so the new thread waits at its first lock until Load has written the
// whole request. m_Quit is cleared because Release leaves it set.
void VideoPluginPlayer::EnsureThread() {
    if (m_Running) return;
    m_Running = true;
    m_Quit = false;
    m_Thread = std::thread(&VideoPluginPlayer::Run, this);
}

// Stop comes before the size check, so a refused load still closes the current video.
void VideoPluginPlayer::Load(const std::string& path, std::int32_t textureName, int width, int height) {
    Stop();
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) {
        Engine::Debug::LogError("VideoPlugin.loadVideo: a texture of " + std::to_string(width) + " x " +
                                std::to_string(height) + " is refused; " + path + " is not opened");
        return;
    }
    {
        std::lock_guard guard(m_Lock);
        EnsureThread();
        m_OpenAsked = true;
        m_Path = path;
        m_TextureName = textureName;
        m_Width = width;
        m_Height = height;
        m_ShowAtOnce = true;
    }
    m_Wake.notify_all();
}

void VideoPluginPlayer::SetLoop(bool loop) {
    std::lock_guard guard(m_Lock);
    m_Loop = loop;
}

void VideoPluginPlayer::Play(double now) {
    std::lock_guard guard(m_Lock);
    // A second Play must not move m_AnchorTime, or the time played since the first would be lost
    // from the position.
    if (m_Playing) return;
    m_AnchorTime = now;
    m_Playing = true;
}

void VideoPluginPlayer::Pause(double now) {
    std::lock_guard guard(m_Lock);
    // The position is taken before m_AnchorTime and m_Playing change, since TimelineMs computes it
    // from both.
    m_AnchorMs = TimelineMs(now);
    m_AnchorTime = now;
    m_Playing = false;
}

void VideoPluginPlayer::Stop() {
    {
        std::lock_guard guard(m_Lock);
        ++m_Generation;
        // Without a running thread nobody could take the close request.
        m_CloseAsked = m_Running;
        m_OpenAsked = m_SeekAsked = false;
        m_Opened = m_Ended = m_Playing = m_HasFrame = m_ShowAtOnce = false;
        m_DurationMs = m_AnchorMs = m_WantedMs = m_FrameMs = 0;
        m_AudioTracks = m_AudioTrack = 0;
    }
    m_Wake.notify_all();
}

void VideoPluginPlayer::Release() {
    Stop();
    {
        std::lock_guard guard(m_Lock);
        if (!m_Running) return;
        m_Quit = true;
    }
    m_Wake.notify_all();
    // Joined without m_Lock, which the thread needs in order to see m_Quit and leave.
    m_Thread.join();
    std::lock_guard guard(m_Lock);
    m_Running = false;
    m_CloseAsked = false;
    m_Callback.reset();
    m_Idle.notify_all();
}

void VideoPluginPlayer::SeekTo(float fraction, double now) {
    {
        std::lock_guard guard(m_Lock);
        if (!m_Opened) return;
        // std::clamp would pass NaN through, so it is turned into the start. A fraction of 0.25 in
        // a video of 8000 ms gives a target of 2000.
        const float part = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
        const auto target = static_cast<std::int64_t>(std::llround(static_cast<double>(part) * m_DurationMs));
        ++m_Generation;
        m_SeekAsked = true;
        m_SeekMs = m_AnchorMs = m_WantedMs = target;
        m_AnchorTime = now;
        m_HasFrame = m_Ended = false;
        m_ShowAtOnce = true;
    }
    m_Wake.notify_all();
}

float VideoPluginPlayer::Speed() const {
    std::lock_guard guard(m_Lock);
    return m_Speed;
}

void VideoPluginPlayer::SetSpeed(float speed, double now) {
    std::lock_guard guard(m_Lock);
    // Written as a negation so that NaN is refused too.
    if (!(speed > 0)) return;
    // Time so far is banked at the old rate. Three seconds at speed 1 give an anchor of 3000; one
    // second later at speed 2 the timeline is at 5000, not 8000.
    m_AnchorMs = TimelineMs(now);
    m_AnchorTime = now;
    m_Speed = speed;
}

std::int64_t VideoPluginPlayer::DurationMs() const {
    std::lock_guard guard(m_Lock);
    return m_DurationMs;
}

// Needs m_Lock held. A `now` before the anchor counts as no time passed, and without looping the
// result stops at the duration; while looping it grows on, and PositionMs folds it: 12500 in a
// 5000 ms video is 2500.
std::int64_t VideoPluginPlayer::TimelineMs(double now) const {
    if (!m_Opened) return 0;
    const double elapsed = m_Playing ? (now - m_AnchorTime) * 1000.0 * m_Speed : 0.0;
    std::int64_t time = m_AnchorMs + static_cast<std::int64_t>(std::llround(std::max(elapsed, 0.0)));
    if (!(m_Loop && m_DurationMs > 0)) time = std::min(time, m_DurationMs);
    return time;
}

std::int64_t VideoPluginPlayer::PositionMs(double now) const {
    std::lock_guard guard(m_Lock);
    const std::int64_t time = TimelineMs(now);
    return m_Loop && m_DurationMs > 0 ? time % m_DurationMs : time;
}

int VideoPluginPlayer::AudioTrackCount() const {
    std::lock_guard guard(m_Lock);
    return m_AudioTracks;
}

void VideoPluginPlayer::SetAudioTrack(int index) {
    std::lock_guard guard(m_Lock);
    if (index >= 0 && index < m_AudioTracks) m_AudioTrack = index;
}

int VideoPluginPlayer::AudioTrack() const {
    std::lock_guard guard(m_Lock);
    return m_AudioTrack;
}

bool VideoPluginPlayer::IsUpdateFrame(double now) {
    bool due = false;
    bool wake = false;
    {
        std::lock_guard guard(m_Lock);
        if (!m_Opened) return false;
        // Apart from seeks and stops, only this call moves m_WantedMs, so the decoder learns here
        // that time has passed.
        m_WantedMs = TimelineMs(now);
        due = m_HasFrame && (m_ShowAtOnce || m_FrameMs <= m_WantedMs);
        wake = NeedsFrame();
    }
    if (wake) m_Wake.notify_all();
    return due;
}

void VideoPluginPlayer::UpdateTexture() {
    std::vector<std::uint8_t> pixels;
    std::int32_t name = 0;
    int width = 0, height = 0;
    {
        std::lock_guard guard(m_Lock);
        if (!m_HasFrame) return;
        pixels = std::move(m_Frame);
        m_HasFrame = m_ShowAtOnce = false;
        name = m_TextureName;
        width = m_Width;
        height = m_Height;
    }
    m_Wake.notify_all();
    // Handed over without the lock, so the decoder can already work on the next frame; the buffer
    // then returns as m_Spare for reuse.
    Engine::NativeTextures::Hand(name, width, height, Engine::TextureFormat::RGB24, pixels);
    std::lock_guard guard(m_Lock);
    if (m_Spare.empty()) m_Spare = std::move(pixels);
}

void VideoPluginPlayer::WaitIdle() {
    std::unique_lock lock(m_Lock);
    // m_Busy is needed because request flags are cleared before their work is done.
    m_Idle.wait(lock, [this] { return !m_Running || (!m_Busy && !HasWork()); });
}

bool VideoPluginPlayer::NeedsFrame() const {
    if (!m_Opened || m_Ended) return false;
    // A waiting frame is replaced once its display time is over: one at 1000 with a step of 40 is
    // stale from 1040. A frame marked to show at once is kept however late it is.
    return !m_HasFrame || (!m_ShowAtOnce && m_FrameMs + m_FrameStepMs <= m_WantedMs);
}

bool VideoPluginPlayer::HasWork() const {
    return m_Quit || m_OpenAsked || m_CloseAsked || (m_SeekAsked && m_Opened) || NeedsFrame();
}

void VideoPluginPlayer::Run() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        if (!HasWork()) m_Idle.notify_all();
        m_Wake.wait(lock, [this] { return HasWork(); });
        if (m_Quit) break;
        if (m_OpenAsked || m_CloseAsked) {
            OpenNext(lock);
        } else if (m_SeekAsked) {
            // Cleared before unlocking, so a seek asked for during the rewind is seen as a new
            // one.
            m_SeekAsked = false;
            const std::int64_t target = m_SeekMs;
            m_Busy = true;
            lock.unlock();
            m_Media->Rewind(target);
            m_Media->passOffsetMs = 0;
            lock.lock();
            m_Busy = false;
        } else {
            DecodeNext(lock);
        }
    }
    lock.unlock();
    m_Media.reset();
}

void VideoPluginPlayer::OpenNext(std::unique_lock<std::mutex>& lock) {
    const bool open = m_OpenAsked;
    // One pass serves both requests, as the old decoder is dropped either way.
    m_OpenAsked = m_CloseAsked = false;
    const std::string path = m_Path;
    const std::uint64_t generation = m_Generation;
    const std::shared_ptr<JavaProxy> callback = m_Callback;
    m_Busy = true;
    lock.unlock();
    m_Media.reset();
    std::string reason;
    std::unique_ptr<VideoFileDecoder> media = open ? VideoFileDecoder::Open(path, reason) : nullptr;
    if (open && !media) Engine::Debug::LogError("VideoPlugin: cannot open " + path + ": " + reason);
    lock.lock();
    // A stop or another load during the opening has changed the generation; this decoder is then
    // discarded and the proxy hears nothing.
    if (media && generation == m_Generation) {
        m_Media = std::move(media);
        m_Opened = true;
        m_DurationMs = m_Media->durationMs;
        m_FrameStepMs = m_Media->frameMs;
        m_AudioTracks = m_Media->audioTracks;
        const int width = m_Media->width, height = m_Media->height;
        // m_Lock is not recursive, so the proxy is called without it and may read the player.
        // m_Busy stays set until both calls return.
        lock.unlock();
        TellProxy(callback, "OnVideoSizeChanged", JavaArgs{JavaValue(width), JavaValue(height)});
        TellProxy(callback, "OnPrepared", JavaArgs{});
        lock.lock();
    }
    m_Busy = false;
}

void VideoPluginPlayer::DecodeNext(std::unique_lock<std::mutex>& lock) {
    const std::uint64_t generation = m_Generation;
    const bool loop = m_Loop;
    m_Busy = true;
    lock.unlock();
    std::int64_t timeMs = 0;
    const bool decoded = m_Media->Decode(loop, timeMs);
    lock.lock();
    if (generation != m_Generation) {
        m_Busy = false;
        return;
    }
    if (!decoded) {
        // Stops NeedsFrame from asking again until a seek or stop clears it.
        m_Ended = true;
        m_Busy = false;
        return;
    }
    // A frame whose time has passed before it could be shown is skipped unconverted.
    if (timeMs + m_FrameStepMs <= m_WantedMs) {
        m_Busy = false;
        return;
    }
    std::vector<std::uint8_t> pixels = std::move(m_Spare);
    const int width = m_Width, height = m_Height;
    lock.unlock();
    const bool converted = m_Media->Convert(width, height, pixels);
    lock.lock();
    m_Busy = false;
    if (generation != m_Generation || !converted) {
        m_Spare = std::move(pixels);
        if (!converted) m_Ended = true;
        return;
    }
    m_Spare = std::move(m_Frame);
    m_Frame = std::move(pixels);
    m_FrameMs = timeMs;
    m_HasFrame = true;
}

}  // namespace Platform
