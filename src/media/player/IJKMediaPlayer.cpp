/*
 * Drives the Java player from one component: commands go out through JavaSend, questions through
 * JavaAsk, and events come back through the listener proxy. Init comes first, as it makes the Java
 * object, the listener and the texture. LoadVideo then opens a video, Update serves it frame by
 * frame, Stop ends it, and Release gives up what Init made. The playing, prepared and size values
 * are kept here, so reading them costs no Java call. The subtitle object lasts from LoadVideo to
 * Stop and takes its time from the position Update stores.
 */
#include "media/player/IJKMediaPlayer.h"

#include <exception>
#include <filesystem>

#include "engine/canvas/RawImage.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Renderer.h"
#include "media/subtitles/MedisSubtitles.h"
#include "media/subtitles/TextDecoding.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Quorvel::IJKPlayerOrrin {
namespace {

constexpr int kTextureWidth = 1920;
constexpr int kTextureHeight = 1080;

void LogFailedPlayerCall(const char* method, const std::exception& error) {
    Engine::Debug::LogError(std::string("IJKMediaPlayer: the Java call ") + method + " failed: " + error.what());
}

bool IsSubtitleFile(const std::string& path) {
    // The error_code form answers false where the other form would throw, for example on a path
    // that cannot be read.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

IJKMediaPlayer::AndroidOrrinMessageListener::AndroidOrrinMessageListener(std::function<void()> onPre,
                                                                         std::function<void(int, int)> onVideoSize)
    : Platform::JavaProxy(kCallbackInterface), OnPre(std::move(onPre)), OnVideoSize(std::move(onVideoSize)) {}

Platform::JavaValue IJKMediaPlayer::AndroidOrrinMessageListener::Invoke(const std::string& methodName,
                                                                        const Platform::JavaArgs& args) {
    if (methodName == "OnPrepared") {
        Platform::JavaArgsAs<>(args, methodName);
        // The handler is copied into the queued call, so the call does not depend on the proxy
        // still existing when the main thread gets to it.
        Platform::MainThreadDispatcher::Enqueue([onPre = OnPre] { onPre(); });
        return {};
    }
    if (methodName == "OnVideoSizeChanged") {
        const auto size = Platform::JavaArgsAs<std::int32_t, std::int32_t>(args, methodName);
        Platform::MainThreadDispatcher::Enqueue(
            [onVideoSize = OnVideoSize, videoWidth = std::get<0>(size), videoHeight = std::get<1>(size)] {
                onVideoSize(videoWidth, videoHeight);
            });
        return {};
    }
    return JavaProxy::Invoke(methodName, args);
}

void IJKMediaPlayer::RegistComponentType() {
    Engine::ComponentTypes::Register<IJKMediaPlayer>("IJKMediaPlayer")
        .Field("autoPlay", &IJKMediaPlayer::autoPlay)
        .Field("loop", &IJKMediaPlayer::loop);
}

template <class... A>
void IJKMediaPlayer::JavaSend(const char* method, const A&... args) {
    // Covers the time before Init and after Release, when there is no Java object to call.
    if (m_NativeObject.IsNull()) return;
    try {
        m_NativeObject.Call(method, args...);
    } catch (const std::exception& error) {
        LogFailedPlayerCall(method, error);
    }
}

template <class R>
R IJKMediaPlayer::JavaAsk(const char* method, R fallback) {
    if (m_NativeObject.IsNull()) return fallback;
    try {
        return m_NativeObject.Call<R>(method);
    } catch (const std::exception& error) {
        LogFailedPlayerCall(method, error);
        return fallback;
    }
}

void IJKMediaPlayer::Init() {
    if (m_Init) return;
    try {
        // The handlers hold this Ref instead of a bare this: an event still queued when the
        // component is destroyed finds no player and does nothing.
        Engine::Ref<IJKMediaPlayer> self(this);
        m_Listener = std::make_shared<AndroidOrrinMessageListener>(
            [self] {
                if (IJKMediaPlayer* player = self.Get()) player->OnPrepared();
            },
            [self](int videoWidth, int videoHeight) {
                if (IJKMediaPlayer* player = self.Get()) player->OnVideoSizeChanged(videoWidth, videoHeight);
            });
        Platform::JavaObject plugin = Platform::JavaObject::New(kJavaClass);
        plugin.Call("init", std::static_pointer_cast<Platform::JavaProxy>(m_Listener));
        // Stored after "init" has succeeded. If New or "init" throws, m_NativeObject stays empty
        // and m_Init false, so Init can be tried again.
        m_NativeObject = std::move(plugin);
        m_Init = true;
        width = kTextureWidth;
        height = kTextureHeight;
        texture2D = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24);
        m_CurrentAudioTrackIndex = 0;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("IJKMediaPlayer.Init: ") + error.what());
        m_Listener.reset();
    }
}

void IJKMediaPlayer::LoadVideo(const std::string& path) {
    if (texture2D) {
        texture2D->Reinitialize(width, height);
        texture2D->Apply();
        // A screen registered before Init was given an empty texture2D; this hands it the real
        // one.
        SetTexture();
        JavaSend("loadVideo", path, static_cast<std::int32_t>(texture2D->GetNativeTexturePtr()), std::int32_t{width},
                 std::int32_t{height});
    }
    SetLoopType(loop);
    // Each video gets a new subtitle object and the old cues go with the old one, so
    // EnableSubtitle has to be called after LoadVideo.
    m_Subtitles = std::make_shared<Nimbo::MedisSubtitles>(this);
}

void IJKMediaPlayer::Update() {
    if (texture2D && !m_NativeObject.IsNull() && JavaAsk<bool>("isUpdateFrame", false)) JavaSend("updateTexture");
    // Fetched before the subtitles run, so the cue is picked for this frame's position and not the
    // last one's.
    UpdateTime();
    if (m_EnableSubtitle && m_Subtitles) {
        m_Subtitles->UpdateSubtitles();
        const int index = m_Subtitles->GetSubtitleIndex();
        // Listeners hear of changes, not of frames: starting from -1, the indexes 4, 4, 5 over
        // three frames make two calls.
        if (index != m_previousSubtitleIndex) {
            m_previousSubtitleIndex = index;
            OnSubtitleChange.Invoke();
        }
    }
}

void IJKMediaPlayer::UpdateTime() {
    if (m_IsPrepared) m_CurrentTimeMS = JavaAsk<std::int64_t>("getCurrentDuration", 0);
}

void IJKMediaPlayer::OnPrepared() {
    // Listeners run after Play(), so one that calls Pause() has the last word. IsPrepared() is
    // still false while they run.
    if (autoPlay) Play();
    OnPreparedAction.Invoke();
    m_IsPrepared = true;
}

void IJKMediaPlayer::OnVideoSizeChanged(int videoWidth, int videoHeight) {
    // Flag and size are stored before the listeners are called, so these can already read them
    // through the getters.
    m_GetSize = true;
    m_VideoSize = {static_cast<float>(videoWidth), static_cast<float>(videoHeight)};
    OnVideoSizeChangedAction.Invoke(videoWidth, videoHeight);
}

void IJKMediaPlayer::Play() {
    // Records what was asked for, not what the Java side does: it is set even when the call is
    // skipped or throws.
    m_IsPlaying = true;
    JavaSend("play");
}

void IJKMediaPlayer::Pause() {
    m_IsPlaying = false;
    JavaSend("pause");
}

// Ends the video but keeps the Java object and the texture, so LoadVideo can follow without a new
// Init. Listeners for prepared and video size are dropped and must be added again for the next
// video; those of OnSubtitleChange stay until Release.
void IJKMediaPlayer::Stop() {
    m_IsPlaying = false;
    m_CurrentAudioTrackIndex = 0;
    m_Subtitles.reset();
    m_EnableSubtitle = m_GetSize = m_IsPrepared = false;
    OnPreparedAction.RemoveAllListeners();
    OnVideoSizeChangedAction.RemoveAllListeners();
    m_VideoSize = {0, 0};
    JavaSend("stop");
}

void IJKMediaPlayer::Release() {
    m_IsPlaying = false;
    OnSubtitleChange.RemoveAllListeners();
    // Sent while the object is still held, since JavaSend does nothing once it is cleared. The
    // texture is destroyed after this because the Java side was given its GL name.
    JavaSend("release");
    m_NativeObject = Platform::JavaObject();
    // Lets a later Init build a new Java object, listener and texture.
    m_Init = false;
    if (texture2D) texture2D->Destroy();
    texture2D.reset();
    m_Listener.reset();
}

void IJKMediaPlayer::SeekTo(float percent) { JavaSend("seekTo", percent); }

void IJKMediaPlayer::SetLoopType(bool isLoop) { JavaSend("setLoopType", isLoop); }

float IJKMediaPlayer::GetSpeed() { return JavaAsk<float>("getSpeed", 0.0f); }

void IJKMediaPlayer::SetSpeed(float speed) { JavaSend("setSpeed", speed); }

std::int64_t IJKMediaPlayer::GetDuration() { return JavaAsk<std::int64_t>("getDuration", 0); }

int IJKMediaPlayer::GetAudioTrackCount() { return JavaAsk<std::int32_t>("getAudioTrackCount", 0); }

void IJKMediaPlayer::SetAudioTrack(int index) {
    // With 2 tracks the indexes 0 and 1 pass. Without a Java object the count is 0, so every index
    // is refused and the stored one stays.
    if (index < 0 || index >= GetAudioTrackCount()) return;
    m_CurrentAudioTrackIndex = index;
    JavaSend("setAudioTrack", std::int32_t{index});
}

bool IJKMediaPlayer::EnableSubtitle(const std::string& fullPath) {
    // The lambda runs at once, so whichever return it takes ends up in m_EnableSubtitle: a failed
    // attempt also stops the cue updates of the file loaded before.
    m_EnableSubtitle = [&] {
        // Null before LoadVideo and after Stop.
        if (!m_Subtitles) return false;
        if (fullPath.empty()) {
            Engine::Debug::LogError("No subtitle file path specified");
            return false;
        }
        if (!IsSubtitleFile(fullPath)) {
            Engine::Debug::LogError("Subtitle file not found: " + fullPath);
            return false;
        }
        Engine::Debug::Log("Opening subtitles " + fullPath);
        // Forgets the last index announced, so the new file's cue is announced even when it has
        // the same index as the old one.
        m_previousSubtitleIndex = -1;
        const std::string extension = std::filesystem::path(fullPath).extension().string();
        const bool srt = extension == ".srt";
        // "film.srt" goes to the SRT loader, "film.ass" and "film.ssa" to the other; a different
        // ending gives false without an error line.
        if (!srt && extension != ".ass" && extension != ".ssa") return false;
        Engine::ErrorOr<bool> loaded = false;
        try {
            Engine::ErrorOr<std::string> text = Nimbo::TextDecoding::ReadAllText(fullPath, Nimbo::TextEncoding::UTF8);
            if (!text)
                loaded = Engine::Error{text.error()};
            else
                loaded =
                    srt ? m_Subtitles->LoadSubtitlesSRT(text.value()) : m_Subtitles->LoadSubtitlesAss(text.value());
        } catch (const std::exception& error) {
            loaded = Engine::Error{error.what()};
        }
        if (!loaded) {
            Engine::Debug::LogError("Failed to load subtitles " + fullPath);
            Engine::Debug::LogError(loaded.error());
            return false;
        }
        // After a failed load the path still names the last file that loaded.
        if (loaded.value()) m_SubtitlePath = fullPath;
        return loaded.value();
    }();
    return m_EnableSubtitle;
}

void IJKMediaPlayer::DisableSubtitle() {
    if (!m_Subtitles) return;
    m_previousSubtitleIndex = -1;
    (void)m_Subtitles->LoadSubtitlesSRT("");  // an empty text empties the cue list; it cannot fail
}

void IJKMediaPlayer::SetTexture() {
    if (Engine::MeshRenderer* mesh = m_MeshRender.Get()) mesh->material().SetTexture("_MainTex", texture2D);
    if (Engine::RawImage* image = m_UIRender.Get()) image->SetTexture(texture2D);
}

// There is one slot: a second image takes the place of the first, which keeps the texture it was
// given but is passed over by later SetTexture calls.
void IJKMediaPlayer::RegisterUIRender(Engine::RawImage* image) {
    m_UIRender = Engine::Ref<Engine::RawImage>(image);
    if (image) image->SetTexture(texture2D);
}

// Forgets the image without taking the texture off it.
void IJKMediaPlayer::UnRegisterUIRender() { m_UIRender = {}; }

// This slot is separate from the raw image's, so a mesh and an image can show the same texture at
// once.
void IJKMediaPlayer::RegisterMeshRender(Engine::MeshRenderer* renderer) {
    m_MeshRender = Engine::Ref<Engine::MeshRenderer>(renderer);
    if (renderer) renderer->material().SetTexture("_MainTex", texture2D);
}

void IJKMediaPlayer::UnRegisterMeshRender() { m_MeshRender = {}; }

}  // namespace Quorvel::IJKPlayerOrrin
