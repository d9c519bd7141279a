/*
 * Runs the assistant's panel: it loads a template, finds its parts by path and turns voice, audio
 * and application events into what is shown, what the labels say and which transition the state
 * machine makes. OnSingletonInit starts the load; OnPanelLoaded fills the part references and only
 * then registers the events, so no event is handled before the panel exists. Speech handlers go
 * through ShowSpeech and music handlers through ShowAudioItem, which hide each other's parts.
 * m_AudioPlay carries the music across a spoken answer, so that OnTTSEnd can bring it back.
 */
#include "voice/assistant/OnlineVoiceLogic.h"

#include <exception>

#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/Debug.h"
#include "framework/events/EventFlag.h"
#include "framework/events/OnEvent.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/VoiceEventID.h"
#include "framework/resources/ResManager.h"
#include "framework/textures/TextureLoader.h"
#include "framework/util/TransformExtends.h"
#include "shell/android/AndroidUtils.h"
#include "ui/UIComponentRegister.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::OnEvent;
using VadevFramework::TransformExtends;
using VadevFramework::VoiceEventID;
using Trans = OnlineFSMSystem::Transition;

// The two overloads let Show take a reference to an object or to a component alike; a missing
// component becomes a null object, which Show skips.
Engine::GameObject* ObjectOf(Engine::GameObject* object) { return object; }
Engine::GameObject* ObjectOf(Engine::Component* component) { return component ? component->gameObject() : nullptr; }

// Sets the object of a panel part active or inactive; a part the template
// lacks is left alone.
template <class T>
void Show(const Engine::Ref<T>& part, bool active) {
    if (Engine::GameObject* object = ObjectOf(part.Get())) object->SetActive(active);
}

void LogFailure(const char* handler, const std::exception& error) {
    Engine::Debug::LogError(std::string("OnlineVoiceLogic.").append(handler).append(": ").append(error.what()));
}

// A sprite over the whole texture.
std::shared_ptr<Engine::Sprite> SpriteOf(const std::shared_ptr<Engine::Texture2D>& texture) {
    // The texture must not be null; LoadCover checks that first. A texture of 256 by 128 gets the
    // rectangle 0, 0, 256, 128.
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->SetTexture(texture);
    sprite->SetRect(Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    return sprite;
}

void RebuildLayout(Engine::Component* part) {
    if (part) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(part->GetComponent<Engine::RectTransform>());
}

template <auto Method>
OnEvent Listener(OnlineVoiceLogic* logic) {
    // The listener holds a plain pointer to the logic, so it has to be unregistered before the
    // logic is gone; OnDestroy does that.
    return OnEvent::Bind<Method>(logic);
}

}  // namespace

void OnlineVoiceLogic::OnSingletonInit() {
    MonoSingleton::OnSingletonInit();
    LoadPanel();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

// The panel's objects outlive this one: nothing of theirs may call it back.
void OnlineVoiceLogic::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Ends the watchers that LoadPanel and LoadCover gave to their callbacks, so a load finishing
    // later returns before it touches a member.
    m_Lifetime.End();
    UnRegisterEvent();
    if (Engine::MediaPlayer* player = m_MediaPlayer.Get()) player->RemoveAllListeners();
    // The tap events hold lambdas that captured this object; empty ones take their place on the
    // buttons that still exist.
    for (const Engine::Ref<VadevFramework::UIOnHoverTap>& button : {m_PlayPauseBtn, m_NextBtn, m_ExitBtn})
        if (VadevFramework::UIOnHoverTap* tap = button.Get()) tap->SetTapEvent({});
}

void OnlineVoiceLogic::LoadPanel() {
    // The load may finish after this object is destroyed. The callback therefore asks its own copy
    // of the watcher, not a member, before it uses the object.
    Engine::LifetimeToken::Watcher alive = m_Lifetime.Watch();
    VadevFramework::ResManager::Instance().GetAssetAsyncRelative<Engine::Prefab>(
        m_ABPath, m_ItemName,
        [this, alive](std::shared_ptr<Engine::Prefab> prefab) {
            if (!alive.expired()) OnPanelLoaded(prefab);
        },
        nullptr);
}

void OnlineVoiceLogic::OnPanelLoaded(const std::shared_ptr<Engine::Prefab>& prefab) {
    // After a failed load no event is registered and no state machine is built, so the object
    // stays but reacts to nothing.
    if (!prefab) {
        Engine::Debug::LogError(
            std::string("OnlineVoiceLogic: the template ").append(m_ItemName).append(" did not load"));
        return;
    }
    VadevFramework::UIComponentRegister::RegistAll();  // the panel is no view: its widgets are registered here
    Engine::GameObject* root = Engine::Object::Instantiate(prefab);
    m_Root = Engine::Ref<Engine::GameObject>(root);
    Engine::Transform* trans = root->transform();
    m_Table = Engine::Ref<VadevFramework::SpriteTable>(root->GetComponent<VadevFramework::SpriteTable>());
    if (m_Table) {
        m_PlaySprite = m_Table->Get(kPlaySprite);
        m_PauseSprite = m_Table->Get(kPauseSprite);
    }
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(root->GetComponent<Engine::CanvasGroup>());
    // This is the rectangle of the template's root, not of its child "BG"; RefreshLayOut rebuilds
    // from here.
    m_BGRect = Engine::Ref<Engine::RectTransform>(root->GetComponent<Engine::RectTransform>());

    using VadevFramework::LimitText;
    using VadevFramework::UIOnHoverTap;
    m_QueText = Engine::Ref<LimitText>(TransformExtends::Find<LimitText>(trans, "BG/QueTxt"));
    m_AnsText = Engine::Ref<LimitText>(TransformExtends::Find<LimitText>(trans, "BG/AnsTxt"));
    m_Item = Engine::Ref<Engine::GameObject>(ObjectOf(TransformExtends::Find<Engine::Transform>(trans, "BG/Item")));
    m_SphereItem =
        Engine::Ref<Engine::GameObject>(ObjectOf(TransformExtends::Find<Engine::Transform>(trans, "BG/Item/Sphere")));
    m_Sequence =
        Engine::Ref<VoiceMeshSequence>(TransformExtends::Find<VoiceMeshSequence>(trans, "BG/Item/Sphere/AnimSequence"));
    // The music widgets below are looked up from this node, so "Icon" stands for "BG/Music/Icon"
    // in the template.
    Engine::Transform* music = trans->Find("BG/Music");
    m_MusicRoot = Engine::Ref<Engine::GameObject>(ObjectOf(music));
    m_MediaPlayer = Engine::Ref<Engine::MediaPlayer>(music ? music->GetComponent<Engine::MediaPlayer>() : nullptr);
    m_MusicIcon = Engine::Ref<Engine::Image>(TransformExtends::Find<Engine::Image>(music, "Icon"));
    m_TitleText = Engine::Ref<LimitText>(TransformExtends::Find<LimitText>(music, "TitleText"));
    m_SingerNameText = Engine::Ref<LimitText>(TransformExtends::Find<LimitText>(music, "SingerNameText"));
    m_PlayPauseBtn = Engine::Ref<UIOnHoverTap>(TransformExtends::Find<UIOnHoverTap>(music, "HoverArea/PlayPauseBtn"));
    m_PlayPauseIcon = Engine::Ref<Engine::Image>(
        TransformExtends::Find<Engine::Image>(m_PlayPauseBtn ? m_PlayPauseBtn->transform() : nullptr, "Icon"));
    m_NextBtn = Engine::Ref<UIOnHoverTap>(TransformExtends::Find<UIOnHoverTap>(music, "HoverArea/NextBtn"));
    m_ExitBtn = Engine::Ref<UIOnHoverTap>(TransformExtends::Find<UIOnHoverTap>(music, "HoverArea/ExitBtn"));
    Show(m_QueText, false);
    Show(m_AnsText, false);
    // Kept before any cover replaces it; OnAudioPlay and OnAudioStop put it back.
    if (m_MusicIcon) m_DefaultSprite = m_MusicIcon->sprite();

    // The play/pause button gets no tap event here, because its action depends on the playback and
    // is set by RefreshPlayPauseBtn.
    if (m_NextBtn) m_NextBtn->SetTapEvent([this] { OnNextMusicBtnClick(); });
    if (m_ExitBtn) m_ExitBtn->SetTapEvent([this] { OnExitBtnClick(); });
    RegisterEvent();
    Engine::Object::DontDestroyOnLoad(root);
    if (!m_FSMSystem) {
        m_FSMSystem = std::make_unique<OnlineFSMSystem>();
        m_FSMSystem->Init(m_Sequence.Get());
    }
}

void OnlineVoiceLogic::RegisterEvent() {
    // The flag makes a second registration do nothing, and lets OnDestroy call UnRegisterEvent
    // even when the panel never loaded.
    if (m_Registered) return;
    m_Registered = true;
    m_Listeners.Register(VoiceEventID::ShowDesktop, Listener<&OnlineVoiceLogic::OnShowDeskTop>(this));
    m_Listeners.Register(VoiceEventID::Disable, Listener<&OnlineVoiceLogic::OnDisableEvent>(this));
    m_Listeners.Register(VoiceEventID::VoiceAwake, Listener<&OnlineVoiceLogic::OnVoiceAwake>(this));
    m_Listeners.Register(VoiceEventID::VoiceStart, Listener<&OnlineVoiceLogic::OnVoiceStart>(this));
    m_Listeners.Register(VoiceEventID::VoiceEnd, Listener<&OnlineVoiceLogic::OnVoiceEnd>(this));
    m_Listeners.Register(VoiceEventID::Asr, Listener<&OnlineVoiceLogic::OnAsr>(this));
    m_Listeners.Register(VoiceEventID::VoiceError, Listener<&OnlineVoiceLogic::OnVoiceError>(this));
    m_Listeners.Register(VoiceEventID::TTSStart, Listener<&OnlineVoiceLogic::OnTTSStart>(this));
    m_Listeners.Register(VoiceEventID::TTSEnd, Listener<&OnlineVoiceLogic::OnTTSEnd>(this));
    m_Listeners.Register(VoiceEventID::AudioInfo, Listener<&OnlineVoiceLogic::OnGetAudioInfo>(this));
    m_Listeners.Register(VoiceEventID::AudioPlay, Listener<&OnlineVoiceLogic::OnAudioPlay>(this));
    m_Listeners.Register(VoiceEventID::AudioPause, Listener<&OnlineVoiceLogic::OnAudioPause>(this));
    m_Listeners.Register(VoiceEventID::AudioResume, Listener<&OnlineVoiceLogic::OnAudioResume>(this));
    m_Listeners.Register(VoiceEventID::AudioStop, Listener<&OnlineVoiceLogic::OnAudioStop>(this));
    m_Listeners.Register(EngineEventID::ON_APPLICATION_PAUSE, Listener<&OnlineVoiceLogic::OnAppPause>(this));
}

void OnlineVoiceLogic::UnRegisterEvent() {
    if (!m_Registered) return;
    m_Registered = false;
    m_Listeners.UnRegisterAll();
}

void OnlineVoiceLogic::Transition(Trans trans) {
    if (m_FSMSystem) m_FSMSystem->PerformTransition(trans);
}

void OnlineVoiceLogic::OnDisableEvent(int, const Engine::ObjectArray&) {
    // Only visibility changes here. m_AudioPlay keeps its value, so a later OnTTSEnd can still
    // bring the music item back.
    Show(m_Root, false);
    Show(m_Item, false);
}

void OnlineVoiceLogic::OnVoiceAwake(int, const Engine::ObjectArray&) {
    // Disable is requested before the parts are switched and Default after, when the root and the
    // item that holds the sphere are active.
    Transition(Trans::Disable);
    Show(m_Root, true);
    Show(m_MusicRoot, false);
    Show(m_QueText, false);
    Show(m_AnsText, false);
    Show(m_Item, true);
    Transition(Trans::Default);
}

void OnlineVoiceLogic::ShowSpeech(bool question, bool answer) {
    Show(m_Root, true);
    // The music item is hidden, but the player is not paused and m_AudioPlay is not cleared: the
    // music is only covered while speech is shown.
    Show(m_MusicRoot, false);
    Show(m_QueText, question);
    Show(m_AnsText, answer);
    Show(m_Item, true);
}

void OnlineVoiceLogic::OnVoiceStart(int, const Engine::ObjectArray&) {
    ShowSpeech(true, false);
    Transition(Trans::Default);
}

void OnlineVoiceLogic::OnVoiceEnd(int, const Engine::ObjectArray&) {
    // Hiding the root leaves the parts' own active flags as they were, so whichever handler shows
    // the root next must also set the parts, as ShowSpeech and ShowAudioItem do.
    Show(m_Root, false);
    Transition(Trans::DefaultOnce);
}

void OnlineVoiceLogic::OnVoiceError(int, const Engine::ObjectArray&) { Transition(Trans::Default); }

void OnlineVoiceLogic::OnAsr(int, const Engine::ObjectArray& param) {
    ShowSpeech(true, false);
    // The text is taken only from an event with two or more values. With fewer, the question label
    // is shown with the text it already had.
    if (param.size() >= 2) RefreshQueText(param[0].ToString());
}

void OnlineVoiceLogic::OnTTSStart(int, const Engine::ObjectArray& param) {
    ShowSpeech(true, true);
    if (!param.empty()) RefreshAnsText(param[0].ToString());
    Transition(Trans::Speaking);
}

void OnlineVoiceLogic::OnTTSEnd(int, const Engine::ObjectArray&) {
    Show(m_Root, false);
    Show(m_MusicRoot, false);
    Show(m_QueText, false);
    Show(m_AnsText, false);
    Show(m_Item, false);
    Transition(Trans::Disable);
    // Has to come last, since ShowAudioItem turns on the root and the music item that the lines
    // above turned off. A paused track counts too, because OnAudioPause leaves m_AudioPlay true.
    if (m_AudioPlay) ShowAudioItem();
}

void OnlineVoiceLogic::OnGetAudioInfo(int, const Engine::ObjectArray& param) {
    ShowAudioItem();
    // Title, singer and cover address are used together or not at all: an event with two values
    // shows the item but changes no label. OnAudioPlay resets the same labels, cover and next
    // button, so these details stay only if they arrive after the play event.
    if (param.size() < 3) return;
    SetLimitText(m_TitleText.Get(), param[0].ToString());
    SetLimitText(m_SingerNameText.Get(), param[1].ToString());
    Show(m_NextBtn, true);
    LoadCover(param[2].ToString());
}

void OnlineVoiceLogic::OnAudioPlay(int, const Engine::ObjectArray& param) {
    ShowAudioItem();
    RefreshPlayPauseBtn(true);
    Show(m_NextBtn, false);
    if (m_MusicIcon) m_MusicIcon->SetSprite(m_DefaultSprite);
    SetLimitText(m_TitleText.Get(), kPlayingTitle);
    ClearLimitText(m_SingerNameText.Get());
    // Set before the early returns, so even a play event without an address brings the music item
    // back after speech.
    m_AudioPlay = true;
    if (param.empty()) return;
    Engine::MediaPlayer* player = m_MediaPlayer.Get();
    if (!player) {
        Engine::Debug::LogError("OnlineVoiceLogic.OnAudioPlay: the music item has no media player");
        return;
    }
    player->OpenMedia(param[0].ToString(), true);
    // Clearing first keeps one listener on the player; otherwise the second track would add
    // another, and its end could be reported twice.
    player->RemoveAllListeners();
    player->AddListener([this](Engine::MediaPlayer* from, Engine::MediaPlayerEventType type,
                               Engine::MediaPlayerErrorCode code) { OnVideoEvent(from, type, code); });
}

void OnlineVoiceLogic::OnAudioPause(int, const Engine::ObjectArray&) {
    ShowAudioItem();
    RefreshPlayPauseBtn(false);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

void OnlineVoiceLogic::OnAudioResume(int, const Engine::ObjectArray&) {
    ShowAudioItem();
    RefreshPlayPauseBtn(true);
    if (m_MediaPlayer) m_MediaPlayer->Play();
}

void OnlineVoiceLogic::OnAudioStop(int, const Engine::ObjectArray&) {
    // The root stays as it is, so speech on the panel at that moment is not hidden with the music.
    Show(m_MusicRoot, false);
    if (m_MediaPlayer) m_MediaPlayer->Stop();
    Show(m_NextBtn, false);
    if (m_MusicIcon) m_MusicIcon->SetSprite(m_DefaultSprite);
    ClearLimitText(m_TitleText.Get());
    ClearLimitText(m_SingerNameText.Get());
    m_AudioPlay = false;
}

void OnlineVoiceLogic::OnShowDeskTop(int, const Engine::ObjectArray& param) {
    auto shown = VadevFramework::EventFlag(param, "OnlineVoiceLogic.OnShowDeskTop");
    // An event without a usable flag keeps the previous desktop state.
    if (!shown) return;
    m_DesktopShow = *shown;
    // The desktop state works through the canvas group and the sphere's own object, not through
    // the root or the item. What the other handlers have shown or hidden is therefore still in
    // place when the desktop state changes back.
    if (m_CanvasGroup) VadevFramework::CanvasGroupExtends::SetActive(m_CanvasGroup.Get(), m_DesktopShow);
    Show(m_SphereItem, m_DesktopShow);
}

void OnlineVoiceLogic::OnAppPause(int, const Engine::ObjectArray& param) {
    auto pause = VadevFramework::EventFlag(param, "OnlineVoiceLogic.OnAppPause");
    // Only going into pause acts. On return the music stays paused and the button offers play, so
    // the user resumes it.
    if (!pause || !*pause) return;
    RefreshPlayPauseBtn(false);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

void OnlineVoiceLogic::ShowAudioItem() {
    Show(m_QueText, false);
    Show(m_AnsText, false);
    Show(m_Root, true);
    Show(m_Item, false);
    Show(m_MusicRoot, true);
    // Rebuilt last, so the layout is worked out with the final set of visible parts.
    RefreshLayOut();
}

void OnlineVoiceLogic::RefreshQueText(const std::string& content) {
    SetLimitText(m_QueText.Get(), content);
    // Inner before outer: the label is laid out for its new text first, then the whole panel
    // around it.
    RebuildLayout(m_QueText.Get());
    RefreshLayOut();
}

void OnlineVoiceLogic::RefreshAnsText(const std::string& content) {
    Show(m_AnsText, true);
    SetLimitText(m_AnsText.Get(), content);
    RebuildLayout(m_AnsText.Get());
    RefreshLayOut();
}

void OnlineVoiceLogic::RefreshLayOut() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_BGRect.Get()); }

void OnlineVoiceLogic::SetLimitText(VadevFramework::LimitText* label, const std::string& content) {
    if (!label) return;
    // A label that throws is logged and left, so the calling handler goes on; OnTTSStart, for one,
    // still makes its transition to Speaking.
    try {
        label->SetOriginText(content);
        label->ShowLimit(nullptr);
    } catch (const std::exception& error) {
        LogFailure("SetLimitText", error);
    }
}

// A limited label shows nothing new for an empty text: the reset shows it.
void OnlineVoiceLogic::ClearLimitText(VadevFramework::LimitText* label) {
    if (!label) return;
    label->SetOriginText("");
    label->DoReset();
}

void OnlineVoiceLogic::LoadCover(const std::string& url) {
    Engine::LifetimeToken::Watcher alive = m_Lifetime.Watch();
    VadevFramework::TextureLoader::Load(
        url,
        [this, alive](std::shared_ptr<Engine::Texture2D> texture) {
            // The watcher is tested first because m_MusicIcon is itself a member. A texture that
            // did not load leaves the current picture in place.
            if (alive.expired() || !texture || !m_MusicIcon) return;
            m_MusicIcon->SetSprite(SpriteOf(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

// The button shows and does the opposite of the present state: while playing it has the pause
// sprite and calls OnPauseBtnClick, while paused the play sprite and OnPlayBtnClick. Sprite and
// tap event must change together.
void OnlineVoiceLogic::RefreshPlayPauseBtn(bool isPlay) {
    if (m_PlayPauseBtn) {
        if (isPlay)
            m_PlayPauseBtn->SetTapEvent([this] { OnPauseBtnClick(); });
        else
            m_PlayPauseBtn->SetTapEvent([this] { OnPlayBtnClick(); });
    }
    if (m_PlayPauseIcon) m_PlayPauseIcon->SetSprite(isPlay ? m_PauseSprite : m_PlaySprite);
}

void OnlineVoiceLogic::OnPlayBtnClick() {
    if (m_PlayPauseIcon) m_PlayPauseIcon->SetSprite(m_PauseSprite);
    if (m_MediaPlayer) m_MediaPlayer->Play();
    // Replaces the tap event that led here, so the next tap pauses; OnPauseBtnClick swaps it back
    // in the same way.
    if (m_PlayPauseBtn) m_PlayPauseBtn->SetTapEvent([this] { OnPauseBtnClick(); });
}

void OnlineVoiceLogic::OnPauseBtnClick() {
    if (m_PlayPauseIcon) m_PlayPauseIcon->SetSprite(m_PlaySprite);
    if (m_MediaPlayer) m_MediaPlayer->Pause();
    if (m_PlayPauseBtn) m_PlayPauseBtn->SetTapEvent([this] { OnPlayBtnClick(); });
}

void OnlineVoiceLogic::OnNextMusicBtnClick() {
    // The track being left must no longer report its end through OnVideoEvent; the next
    // OnAudioPlay with an address adds the listener again.
    if (m_MediaPlayer) m_MediaPlayer->RemoveAllListeners();
    AndroidUtils::Asr2Nlp(kNextSpeech);
}

void OnlineVoiceLogic::OnExitBtnClick() {
    // Removed before leaving, so a track that ends during the exit is not reported as over.
    if (m_MediaPlayer) m_MediaPlayer->RemoveAllListeners();
    AndroidUtils::ExitScene();
    Transition(Trans::Disable);
    Show(m_Root, false);
    Show(m_Item, false);
    Show(m_MusicRoot, false);
}

void OnlineVoiceLogic::OnVideoEvent(Engine::MediaPlayer*, Engine::MediaPlayerEventType type,
                                    Engine::MediaPlayerErrorCode) {
    // Other player events, errors among them, are ignored: only a track played to its end is
    // reported.
    if (type == Engine::MediaPlayerEventType::FinishedPlaying) AndroidUtils::ReportAudioOver();
}

}  // namespace Nimbo
