/*
 * Runs one guide video from the play event to the finish event. OnPlayVideoEvent checks the
 * parameters and opens the file; the player's ReadyToPlay then starts it and sets track, subtitles
 * and sound, and FinishedPlaying decides by play type what follows. A request that cannot be
 * carried out goes through Refuse, which still sends the finish event so that the guide does not
 * hang. Clear is the common way back to idle, and the play and stop events are heard only between
 * show and hide.
 */
#include "settings/guidescreens/GuideVideoPresenter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/tables/TDLanguage.h"
#include "settings/guide/GuideEventName.h"

namespace Nimbo {
namespace {

using VadevFramework::GuideEventID;
using VadevFramework::OnEvent;

constexpr size_t kParamsWithSubtitle = 4;

// Accepts a text only if all of it is the number: "2" passes, while "2x", " 2" and an empty text
// fail.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string StreamingAsset(const std::string& name) { return Engine::Application::streamingAssetsPath() + "/" + name; }

}  // namespace

void GuideVideoPresenter::Init() {
    if (m_View) m_Player = Engine::Ref<GuideVideoPlayer>(m_View->Player());
}

void GuideVideoPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    Init();
    m_Listeners.Register(GuideEventID::PlayVideo, OnEvent::Bind<&GuideVideoPresenter::OnPlayVideoEvent>(this));
    m_Listeners.Register(GuideEventID::StopVideo, OnEvent::Bind<&GuideVideoPresenter::OnStopVideoEvent>(this));
}

void GuideVideoPresenter::OnHideCompleted() {
    PresenterBase::OnHideCompleted();
    // Binds the same method and object as OnShowStart did, to name the registration being removed.
    m_Listeners.UnRegister(GuideEventID::PlayVideo, OnEvent::Bind<&GuideVideoPresenter::OnPlayVideoEvent>(this));
    m_Listeners.UnRegister(GuideEventID::StopVideo, OnEvent::Bind<&GuideVideoPresenter::OnStopVideoEvent>(this));
    Clear();
    if (m_Player) m_Player->RemoveAllListeners();
}

void GuideVideoPresenter::OnDestroy() {
    PresenterBase::OnDestroy();
    // The player may go a frame after the presenter: it calls nothing of it.
    Clear();
}

// Parameters by position: file name, play type, loop start in seconds (read only for OnceLoop),
// and the language key whose entry names the subtitle file.
void GuideVideoPresenter::OnPlayVideoEvent(int, const Engine::ObjectArray& param) {
    m_VideoName = GuideEventName::TextAt(param, 0);
    if (m_VideoName.empty()) return Refuse("no video file");
    int type = -1;
    const std::string typeText = GuideEventName::TextAt(param, 1);
    // Checked before the cast, so that m_PlayType holds only values up to OnceLoop.
    if (!ReadNumber(typeText, type) || type < 0 || type > static_cast<int>(PlayType::OnceLoop))
        return Refuse("the play type \"" + typeText + "\" is none");
    m_PlayType = static_cast<PlayType>(type);
    if (m_PlayType == PlayType::OnceLoop) {
        const std::string loopText = GuideEventName::TextAt(param, 2);
        // The finite check is needed because from_chars also reads "inf" and "nan" as numbers.
        if (!ReadNumber(loopText, m_LoopStart) || !std::isfinite(m_LoopStart) || m_LoopStart < 0)
            return Refuse("the loop start \"" + loopText + "\" is no number of seconds");
    }
    // Only exactly four parameters bring a subtitle; with any other count the path is emptied, so
    // one from an earlier video is not reused.
    m_SubtitlePath = param.size() == kParamsWithSubtitle
                         ? VadevFramework::TDLanguageTable::Get(GuideEventName::TextAt(param, 3))
                         : std::string();
    OpenVideo();
}

void GuideVideoPresenter::OnStopVideoEvent(int, const Engine::ObjectArray&) { Clear(); }

void GuideVideoPresenter::OpenVideo() {
    if (!m_Player) return Refuse("the screen has no player");
    // Without this, a second play event would leave two listeners and handle each player event
    // twice.
    m_Player->RemoveAllListeners();
    m_Player->AddListener([this](GuideVideoPlayer* player, Engine::MediaPlayerEventType type,
                                 Engine::MediaPlayerErrorCode code) { OnVideoEvent(player, type, code); });
    // OnceLoop opens as not looping: a looping player raises no FinishedPlaying, and the jump back
    // to the loop start hangs on that event.
    m_Player->SetLooping(m_PlayType == PlayType::Loop);
    m_Player->OpenMedia(StreamingAsset(m_VideoName), false);
}

void GuideVideoPresenter::OnVideoEvent(GuideVideoPlayer*, Engine::MediaPlayerEventType type,
                                       Engine::MediaPlayerErrorCode) {
    if (type == Engine::MediaPlayerEventType::ReadyToPlay) OnPlayVideo();
    if (type == Engine::MediaPlayerEventType::FinishedPlaying) OnFinishPlaying();
}

void GuideVideoPresenter::OnPlayVideo() {
    m_Player->Play();
    // On false, Refuse has already closed the video and sent the finish event, so nothing more may
    // be set up.
    if (!SetAudioTrack()) return;
    SetSubtitle();
    SetMute(false);
}

bool GuideVideoPresenter::SetAudioTrack() {
    const int tracks = m_Player->AudioTrackCount();
    // With no choice of tracks the language table is not consulted. With two tracks, the entry
    // must be 0 or 1.
    if (tracks <= 1) return true;
    const std::string text = VadevFramework::TDLanguageTable::Get(kAudioTrackKey);
    int index = -1;
    if (!ReadNumber(text, index) || index < 0 || index >= tracks) {
        Refuse("the spoken track \"" + text + "\" is none of the video's " + std::to_string(tracks));
        return false;
    }
    m_Player->SetAudioTrack(index);
    return true;
}

void GuideVideoPresenter::SetSubtitle() {
    // Old cues and text go first, so a video without a subtitle starts blank.
    m_Player->DisableSubtitles();
    if (Engine::Text* text = m_View ? m_View->SubTitleText() : nullptr) text->SetText("");
    if (m_SubtitlePath.empty()) return;
    if (GuideSubtitleDisplay* display = m_View ? m_View->SubtitlesUGUI() : nullptr)
        display->ChangeMediaPlayer(m_Player.Get());
    m_Player->EnableSubtitles(StreamingAsset(m_SubtitlePath));
}

void GuideVideoPresenter::OnFinishPlaying() {
    switch (m_PlayType) {
        case PlayType::OnceLoop:
            // Plays the opening once with sound, then returns to the loop start at each end. The
            // first return mutes the player; later ones find it muted. The step is not finished
            // here: the video repeats until it is stopped or replaced.
            SeekProgress();
            if (!m_Player->IsMuted()) SetMute(true);
            break;
        case PlayType::Loop: Clear(); break;
        case PlayType::Once:
            // Cleared before sending, because a listener may start the next video from this event,
            // and a later Clear would close that one.
            Clear();
            VadevFramework::EventSystemManager::Instance().Send(GuideEventID::FinishVideoStep);
            break;
    }
}

// Seconds to milliseconds: a loop start of 2.5 seeks to 2500.
void GuideVideoPresenter::SeekProgress() { m_Player->SeekFast(static_cast<double>(m_LoopStart) * 1000.0); }

void GuideVideoPresenter::SetMute(bool mute) { m_Player->SetMuted(mute); }

// Listeners are removed before closing, so the presenter hears nothing more from this video. It
// may be called repeatedly, since closing without an open file does nothing. It sends no finish
// event; callers that end the step do so themselves.
void GuideVideoPresenter::Clear() {
    if (m_Player) {
        m_Player->RemoveAllListeners();
        m_Player->CloseMedia();
    }
    if (Engine::Text* text = m_View ? m_View->SubTitleText() : nullptr) text->SetText("");
}

void GuideVideoPresenter::Refuse(const std::string& reason) {
    Engine::Debug::LogError("GuideVideoPresenter: " + reason + "; the video step goes on");
    Clear();
    VadevFramework::EventSystemManager::Instance().Send(GuideEventID::FinishVideoStep);
}

}  // namespace Nimbo
