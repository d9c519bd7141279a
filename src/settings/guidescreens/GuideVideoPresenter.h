#pragma once

#include <string>

#include "settings/guidescreens/GuideVideoView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The guide video screen's presenter: from the start of its showing to the
// end of its hiding it plays what 3000002 (PlayVideo) asks for: [0] the file
// under the streaming-assets folder, [1] the play type, [2] the loop start
// in seconds (read for OnceLoop), [3] with exactly four values the language
// key of the subtitle file's path. Once the player is ready it plays, picks
// the spoken track of the shell's language ("GuideAudioTrackIndex") when
// the video has more than one, sets the subtitles and unmutes. At the end a
// video played Once closes and sends 3000003 (FinishVideoStep); a Loop one
// never ends; an OnceLoop one goes on from the loop start, muted.
// 3000005 (StopVideo) closes the video without reporting.
//
// A request the screen cannot play (no file name, a play type or loop start
// that does not read, a language track the video lacks) is logged, closes
// the video and sends 3000003, so the tour goes on. Main thread only.
class GuideVideoPresenter : public VadevFramework::PresenterBase<GuideVideoView>, public IGuideVideoPresenter {
public:
    static constexpr const char* kAudioTrackKey = "GuideAudioTrackIndex";

    void OnCreateCompleted() override {
        PresenterBase::OnCreateCompleted();
        Init();
    }
    void OnShowStart() override;
    void OnHideCompleted() override;
    void OnDestroy() override;

    void OnPlayVideoEvent(int key, const Engine::ObjectArray& param) override;
    void OnStopVideoEvent(int key, const Engine::ObjectArray& param) override;
    void OnVideoEvent(GuideVideoPlayer* player, Engine::MediaPlayerEventType type, Engine::MediaPlayerErrorCode code);

    void Init();
    PlayType playType() const { return m_PlayType; }

private:
    void OpenVideo();
    void SetSubtitle();
    bool SetAudioTrack();
    void OnPlayVideo();
    void OnFinishPlaying();
    void SeekProgress();
    void SetMute(bool mute);
    void Clear();
    // A request that cannot be played: logged, and the waiting step goes on.
    void Refuse(const std::string& reason);

    Engine::Ref<GuideVideoPlayer> m_Player;
    std::string m_VideoName;
    PlayType m_PlayType = PlayType::Once;
    std::string m_SubtitlePath;
    float m_LoopStart = 0;
};

}  // namespace Nimbo
