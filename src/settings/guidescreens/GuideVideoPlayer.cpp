/*
 * Drives a Java video player and mirrors its state for the guide. OpenMedia creates the plugin on
 * first use and loads the file, the Java side answers with OnPrepared, and from then on Update
 * polls the position and raises the end. An empty m_MediaPath means that no file is open, and most
 * steps check it. Java calls go through JavaSend and JavaAsk, which skip a missing plugin and log
 * exceptions, so callers need no handling of their own.
 */
#include "settings/guidescreens/GuideVideoPlayer.h"

#include <exception>
#include <optional>

#include "engine/base/LocalFiles.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaProxy.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Nimbo {
namespace {

// The Java player's callbacks: "OnPrepared" is queued to the main thread;
// the video size is not needed.
class GuideVideoCallback : public Platform::JavaProxy {
public:
    explicit GuideVideoCallback(std::function<void()> onPrepared)
        : Platform::JavaProxy(GuideVideoPlayer::kCallbackInterface), m_OnPrepared(std::move(onPrepared)) {}

    Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override {
        if (methodName == "OnPrepared") {
            // The task carries its own copy of the function, so it does not depend on this proxy
            // still existing when it runs.
            Platform::MainThreadDispatcher::Enqueue([onPrepared = m_OnPrepared] { onPrepared(); });
            return {};
        }
        if (methodName == "OnVideoSizeChanged") return {};
        return JavaProxy::Invoke(methodName, args);
    }

private:
    const std::function<void()> m_OnPrepared;
};

}  // namespace

void GuideVideoPlayer::RegistComponentType() { Engine::ComponentTypes::Register<GuideVideoPlayer>("GuideVideoPlayer"); }

template <class... A>
void GuideVideoPlayer::JavaSend(const char* method, const A&... args) {
    if (m_Plugin.IsNull()) return;
    try {
        m_Plugin.Call(method, args...);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GuideVideoPlayer: the Java call ") + method + " failed: " + error.what());
    }
}

// The fallback is returned both without a plugin and after a throw, so a caller cannot tell either
// from a real answer of that value.
template <class R>
R GuideVideoPlayer::JavaAsk(const char* method, R fallback) {
    if (m_Plugin.IsNull()) return fallback;
    try {
        return m_Plugin.Call<R>(method);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GuideVideoPlayer: the Java call ") + method + " failed: " + error.what());
        return fallback;
    }
}

void GuideVideoPlayer::EnsurePlugin() {
    if (!m_Plugin.IsNull()) return;
    try {
        // The callback holds a Ref and looks the player up when it runs, because the queued call
        // can arrive after the component is destroyed.
        Engine::Ref<GuideVideoPlayer> self(this);
        m_Callback = std::make_shared<GuideVideoCallback>([self] {
            if (GuideVideoPlayer* player = self.Get()) player->OnPrepared();
        });
        Platform::JavaObject plugin = Platform::JavaObject::New(kJavaClass);
        plugin.Call("init", m_Callback);
        // Stored only after "init" succeeded: if creation or "init" throws, m_Plugin stays null
        // and the next OpenMedia tries again.
        m_Plugin = std::move(plugin);
        m_Texture = std::make_shared<Engine::Texture2D>(kTextureWidth, kTextureHeight, Engine::TextureFormat::RGB24);
        if (auto* image = GetComponent<Engine::RawImage>()) image->SetTexture(m_Texture);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GuideVideoPlayer: no video player: ") + error.what());
        m_Callback.reset();
    }
}

// Before the first open there is no plugin to tell, so the value is only remembered and OpenMedia
// sends it after loading.
void GuideVideoPlayer::SetLooping(bool loop) {
    m_Loop = loop;
    JavaSend("setLoopType", loop);
}

void GuideVideoPlayer::OpenMedia(const std::string& path, bool autoPlay) {
    EnsurePlugin();
    m_MediaPath = path;
    m_AutoPlay = autoPlay;
    // All state of the previous file is dropped before loading, so its position or end mark cannot
    // be taken for the new file's.
    m_Prepared = m_Playing = m_EndRaised = false;
    m_PositionMs = m_DurationMs = 0;
    if (!m_Texture) return;
    JavaSend("loadVideo", path, static_cast<std::int32_t>(m_Texture->GetNativeTexturePtr()),
             std::int32_t{kTextureWidth}, std::int32_t{kTextureHeight});
    JavaSend("setLoopType", m_Loop);
}

void GuideVideoPlayer::OnPrepared() {
    // The notice is queued, so the file may have been closed meanwhile; it is then ignored.
    if (m_MediaPath.empty()) return;
    m_Prepared = true;
    m_DurationMs = JavaAsk<std::int64_t>("getDuration", 0);
    // Playback starts before the event is raised, so listeners already find an automatic start
    // under way.
    if (m_AutoPlay) Play();
    Raise(EventType::ReadyToPlay);
}

void GuideVideoPlayer::Play() {
    if (m_MediaPath.empty()) return;
    m_Playing = true;
    JavaSend("play");
}

void GuideVideoPlayer::CloseMedia() {
    if (m_MediaPath.empty()) return;
    m_MediaPath.clear();
    m_Prepared = m_Playing = m_EndRaised = false;
    m_PositionMs = m_DurationMs = 0;
    JavaSend("stop");
}

int GuideVideoPlayer::AudioTrackCount() { return m_Prepared ? JavaAsk<std::int32_t>("getAudioTrackCount", 0) : 0; }

void GuideVideoPlayer::SetAudioTrack(int index) { JavaSend("setAudioTrack", std::int32_t{index}); }

// Java takes a fraction of the length: 2500 ms in a 10000 ms video is sent as 0.25. An unknown
// length would mean dividing by zero, so the seek is then ignored.
void GuideVideoPlayer::SeekFast(double milliseconds) {
    if (!m_Prepared || m_DurationMs <= 0) return;
    // Lets the end be raised again after the jump, which a repeated section relies on.
    m_EndRaised = false;
    m_PositionMs = static_cast<std::int64_t>(milliseconds);
    JavaSend("seekTo", static_cast<float>(milliseconds / static_cast<double>(m_DurationMs)));
}

bool GuideVideoPlayer::EnableSubtitles(const std::string& path) {
    // Cleared before reading, so a failed read leaves no cues rather than the old ones.
    m_Cues.clear();
    const Engine::ErrorOr<std::optional<std::string>> text = Engine::ReadWholeFile(path);
    if (!text || !text.value()) {
        Engine::Debug::LogError("GuideVideoPlayer: no subtitle file " + path);
        return false;
    }
    m_Cues = ReadSrtCues(*text.value());
    return true;
}

const std::string& GuideVideoPlayer::SubtitleText() const {
    static const std::vector<SrtCue> s_NoCues;
    // Cues stay loaded after CloseMedia, but without an open file an empty list is searched. Both
    // choices are lasting vectors, so no temporary copy lies behind the returned reference.
    return SrtCueAt(m_MediaPath.empty() ? s_NoCues : m_Cues, m_PositionMs);
}

void GuideVideoPlayer::Update() {
    if (m_Plugin.IsNull() || m_MediaPath.empty()) return;
    // Frames are taken over even before the file counts as prepared; position and end wait for it.
    if (JavaAsk<bool>("isUpdateFrame", false)) JavaSend("updateTexture");
    if (!m_Prepared) return;
    m_PositionMs = JavaAsk<std::int64_t>("getCurrentDuration", 0);
    // The length must be above 0, or an unknown length of 0 would count as the end at position 0.
    if (m_Playing && !m_Loop && !m_EndRaised && m_DurationMs > 0 && m_PositionMs >= m_DurationMs) {
        m_EndRaised = true;
        Raise(EventType::FinishedPlaying);
    }
}

void GuideVideoPlayer::Raise(EventType type) {
    // Iterates over a copy because a listener may clear or replace the list during the call, as
    // the video presenter does when it closes the video.
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& listener : listeners) listener(this, type, ErrorCode::None);
}

void GuideVideoPlayer::OnDestroy() {
    // Release has to go out while m_Plugin is still set; JavaSend skips a null one. The texture
    // handed to Java is destroyed only afterwards.
    JavaSend("release");
    m_Plugin = Platform::JavaObject();
    m_Callback.reset();
    m_Listeners.clear();
    if (m_Texture) m_Texture->Destroy();
    m_Texture.reset();
}

}  // namespace Nimbo
