#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/CallbackEvent.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "media/subtitles/IMediaSubtitles.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Engine {
class MeshRenderer;
class RawImage;
}  // namespace Engine

namespace Quorvel::IJKPlayerOrrin {

// The video player screen's bridge to the phone's native player (the Java
// object "com.quorvel.IJKOrrinPlugin.VideoPlugin"): it makes the Java
// object and one 1920 x 1080 RGB24 texture per Init, hands the Java side the
// texture's GL name with every video it opens, shows the texture on the one
// registered flat screen (raw image) and the one registered mesh screen,
// and once a frame takes the waiting frame into the texture, fetches the
// position once prepared and runs the subtitle cue timer, announcing each
// change of the cue's index.
//
// Order and threads: the Java side reports "OnPrepared" and
// "OnVideoSizeChanged" on its own thread to the proxy, which only queues
// the call on the main-thread dispatcher; everything else, the callback
// lists and every Java call run on the main thread. OnPrepared plays first
// (when autoPlay is set), then calls OnPreparedAction, then marks the video
// prepared, so the position is first fetched in the frame after. Per frame
// at most three Java calls: "isUpdateFrame", "updateTexture" when a frame
// waits, "getCurrentDuration" once prepared. Every Java call is skipped
// while no Java object exists (getters answer 0 or false); a Java call that
// throws is logged and answers the same.
class IJKMediaPlayer : public Engine::MonoBehaviour, public Nimbo::IPlaybackPosition {
public:
    static constexpr const char* kJavaClass = "com.quorvel.IJKOrrinPlugin.VideoPlugin";
    static constexpr const char* kCallbackInterface = "com.quorvel.IJKOrrinPlugin.PlayerCallbackListener";

    // The callback proxy handed to the Java object: OnPre and OnVideoSize run
    // on the main thread, queued there from the Java thread that calls it.
    class AndroidOrrinMessageListener : public Platform::JavaProxy {
    public:
        AndroidOrrinMessageListener(std::function<void()> onPre, std::function<void(int, int)> onVideoSize);
        Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override;

        const std::function<void()> OnPre;
        const std::function<void(int, int)> OnVideoSize;
    };

    static void RegistComponentType();

    void Init();
    void LoadVideo(const std::string& path);
    void Play();
    void Pause();
    void Stop();
    void Release();
    void SeekTo(float percent);
    void SetLoopType(bool isLoop);
    float GetSpeed();
    void SetSpeed(float speed);
    std::int64_t GetDuration();
    std::int64_t GetCurrentPosition() const { return m_CurrentTimeMS; }
    // The cue timer's clock: m_CurrentTimeMS.
    std::int64_t CurrentTimeMS() const override { return m_CurrentTimeMS; }
    void UpdateTime();
    int GetAudioTrackCount();
    void SetAudioTrack(int index);
    bool EnableSubtitle(const std::string& fullPath);
    void DisableSubtitle();

    Nimbo::IMediaSubtitles* Subtitles() const { return m_Subtitles.get(); }
    bool IsPlaying() const { return m_IsPlaying; }
    int CurrentAudioTrackIndex() const { return m_CurrentAudioTrackIndex; }
    bool IsGetVideoSize() const { return m_GetSize; }
    glm::vec2 GetVideoSize() const { return m_VideoSize; }
    bool IsPrepared() const { return m_IsPrepared; }
    bool IsInit() const { return m_Init; }
    const std::string& SubtitlePath() const { return m_SubtitlePath; }
    const Platform::JavaObject& NativeObject() const { return m_NativeObject; }

    void RegisterUIRender(Engine::RawImage* image);
    void UnRegisterUIRender();
    void RegisterMeshRender(Engine::MeshRenderer* renderer);
    void UnRegisterMeshRender();

    bool autoPlay = true;
    bool loop = true;
    int width = 0;
    int height = 0;
    std::shared_ptr<Engine::Texture2D> texture2D;
    Engine::CallbackEvent<> OnPreparedAction;
    Engine::CallbackEvent<int, int> OnVideoSizeChangedAction;
    Engine::CallbackEvent<> OnSubtitleChange;

protected:
    void Update() override;

private:
    void OnPrepared();
    void OnVideoSizeChanged(int videoWidth, int videoHeight);
    void SetTexture();

    // A Java call on the player object, skipped without one; one that throws is logged.
    template <class... A>
    void JavaSend(const char* method, const A&... args);
    // A Java getter's answer; `fallback` without the object or when the call throws.
    template <class R>
    R JavaAsk(const char* method, R fallback);

    std::shared_ptr<AndroidOrrinMessageListener> m_Listener;
    bool m_Init = false;
    Platform::JavaObject m_NativeObject;
    Engine::Ref<Engine::MeshRenderer> m_MeshRender;
    Engine::Ref<Engine::RawImage> m_UIRender;
    bool m_IsPlaying = false;
    int m_CurrentAudioTrackIndex = 0;
    std::int64_t m_CurrentTimeMS = 0;
    std::shared_ptr<Nimbo::IMediaSubtitles> m_Subtitles;
    int m_previousSubtitleIndex = -1;
    std::string m_SubtitlePath;
    bool m_EnableSubtitle = false;
    bool m_GetSize = false;
    glm::vec2 m_VideoSize{0, 0};
    bool m_IsPrepared = false;
};

}  // namespace Quorvel::IJKPlayerOrrin
