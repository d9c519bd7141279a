#pragma once

#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/video/MediaPlayer.h"
#include "framework/core/MonoSingleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/text/LimitText.h"
#include "ui/widgets/SpriteTable.h"
#include "voice/sphere/OnlineFSMSystem.h"
#include "voice/sphere/VoiceMeshSequence.h"

namespace Nimbo {

// The cloud assistant's panel in front of the home: the animated sphere, the
// recognised question, the spoken answer and, while a skill's audio plays,
// the music item (cover, title, singer, play/pause, next, exit). It listens
// to the voice events that the assistant's messages raise, shows and hides
// the panel's parts, drives the sphere's state machine, plays the skill's
// audio stream on the music item's media player and reports the buttons and
// the end of playback to the Android assistant.
//
// Created on first use (Initialized, from the deferred start-up); its set-up
// loads the template "VoiceHelper" asynchronously. Until the template has
// arrived no event is heard. Once it has, the panel and this object are
// kept across scene loads for the life of the process; when this object is
// destroyed it removes every listener it registered. The template's sprite
// table holds the play and pause icons, and its cover shows its default
// until a skill gives its own. A text change rebuilds its label's layout and then the panel's;
// showing the music item rebuilds the panel's. The music item shows
// while a skill's audio has been started and not stopped, also between
// answers. A failing handler step (an unreadable flag parameter, a text
// refresh, a player that cannot open its URL) is written to the error log
// and the handler's other effects stay applied. Main thread only.
class OnlineVoiceLogic : public VadevFramework::MonoSingleton<OnlineVoiceLogic> {
public:
    static constexpr const char* m_ABPath = "AssetBundle/voicehelper.assetbundle";
    static constexpr const char* m_ItemName = "VoiceHelper";
    // The play/pause button's two icons in the panel's sprite table, and the
    // texture of the cover shown without a skill's own.
    static constexpr const char* kPlaySprite = "PlayIcon";
    static constexpr const char* kPauseSprite = "PauseIcon";
    static constexpr const char* kDefaultCover = "DefaultCover";
    // The title shown while a stream plays without its audio information.
    static constexpr const char* kPlayingTitle = "内容播放";
    // Asked of the assistant as recognised speech by the next button.
    static constexpr const char* kNextSpeech = "下一首";

    OnlineVoiceLogic() = default;

    // Does nothing itself: the first call creates the instance.
    void Initialized() {}

    // What tests and the host look at.
    Engine::GameObject* Root() const { return m_Root.Get(); }
    OnlineFSMSystem* FSM() const { return m_FSMSystem.get(); }
    bool AudioPlaying() const { return m_AudioPlay; }
    bool DesktopShow() const { return m_DesktopShow; }

protected:
    void OnSingletonInit() override;
    void OnDestroy() override;

private:
    void LoadPanel();
    void OnPanelLoaded(const std::shared_ptr<Engine::Prefab>& prefab);
    void RegisterEvent();
    void UnRegisterEvent();
    void Transition(OnlineFSMSystem::Transition trans);

    void OnDisableEvent(int key, const Engine::ObjectArray& param);
    void OnVoiceAwake(int key, const Engine::ObjectArray& param);
    void OnVoiceStart(int key, const Engine::ObjectArray& param);
    void OnVoiceEnd(int key, const Engine::ObjectArray& param);
    void OnVoiceError(int key, const Engine::ObjectArray& param);
    void OnAsr(int key, const Engine::ObjectArray& param);
    void OnTTSStart(int key, const Engine::ObjectArray& param);
    void OnTTSEnd(int key, const Engine::ObjectArray& param);
    void OnGetAudioInfo(int key, const Engine::ObjectArray& param);
    void OnAudioPlay(int key, const Engine::ObjectArray& param);
    void OnAudioPause(int key, const Engine::ObjectArray& param);
    void OnAudioResume(int key, const Engine::ObjectArray& param);
    void OnAudioStop(int key, const Engine::ObjectArray& param);
    void OnShowDeskTop(int key, const Engine::ObjectArray& param);
    void OnAppPause(int key, const Engine::ObjectArray& param);

    void ShowAudioItem();
    // Shows the root, hides the music item, the question (unless `question`)
    // and the answer (unless `answer`), and shows the sphere item.
    void ShowSpeech(bool question, bool answer);
    void RefreshQueText(const std::string& content);
    void RefreshAnsText(const std::string& content);
    void RefreshLayOut();
    void SetLimitText(VadevFramework::LimitText* label, const std::string& content);
    static void ClearLimitText(VadevFramework::LimitText* label);
    void LoadCover(const std::string& url);
    void RefreshPlayPauseBtn(bool isPlay);
    void OnPlayBtnClick();
    void OnPauseBtnClick();
    void OnNextMusicBtnClick();
    void OnExitBtnClick();
    void OnVideoEvent(Engine::MediaPlayer* player, Engine::MediaPlayerEventType type,
                      Engine::MediaPlayerErrorCode code);

    std::unique_ptr<OnlineFSMSystem> m_FSMSystem;
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::RectTransform> m_BGRect;
    Engine::Ref<VadevFramework::SpriteTable> m_Table;
    Engine::Ref<VadevFramework::LimitText> m_QueText;
    Engine::Ref<VadevFramework::LimitText> m_AnsText;
    Engine::Ref<Engine::GameObject> m_Item;
    Engine::Ref<Engine::GameObject> m_SphereItem;
    Engine::Ref<VoiceMeshSequence> m_Sequence;
    Engine::Ref<Engine::GameObject> m_MusicRoot;
    Engine::Ref<Engine::MediaPlayer> m_MediaPlayer;
    Engine::Ref<Engine::Image> m_MusicIcon;
    std::shared_ptr<Engine::Sprite> m_DefaultSprite;
    std::shared_ptr<Engine::Sprite> m_PlaySprite;
    std::shared_ptr<Engine::Sprite> m_PauseSprite;
    Engine::Ref<VadevFramework::LimitText> m_TitleText;
    Engine::Ref<VadevFramework::LimitText> m_SingerNameText;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_PlayPauseBtn;
    Engine::Ref<Engine::Image> m_PlayPauseIcon;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_NextBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_ExitBtn;
    bool m_DesktopShow = false;
    bool m_AudioPlay = false;
    bool m_Registered = false;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
    Engine::LifetimeToken m_Lifetime;
};

}  // namespace Nimbo
