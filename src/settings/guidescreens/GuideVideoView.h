/*
 * Looks up the video player, the subtitle text and the subtitle display by path in OnCreate, and
 * hands them to the presenter as plain pointers through IGuideVideoView. The getters are of use
 * only after OnCreate has run.
 */
#pragma once

#include "settings/guidescreens/GuideSubtitleDisplay.h"
#include "settings/guidescreens/GuideVideoPlayer.h"
#include "settings/guidescreens/IGuideVideoView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The guide video screen (view 11): the player "PnlMain/MediaPlayer", the
// subtitle display "PnlMain/SubTitle" and its text
// "PnlMain/SubTitle/SubTitleText". Main thread only.
class GuideVideoView : public VadevFramework::ViewBase<IGuideVideoPresenter>, public IGuideVideoView {
public:
    GuideVideoPlayer* Player() const override { return m_Player.Get(); }
    Engine::Text* SubTitleText() const override { return m_SubTitleText.Get(); }
    GuideSubtitleDisplay* SubtitlesUGUI() const override { return m_SubtitlesUGUI.Get(); }

protected:
    // The text lies below the display in the template, so renaming or moving "SubTitle" breaks
    // both lookups.
    void OnCreate() override {
        m_Player = FindPart<GuideVideoPlayer>("PnlMain/MediaPlayer");
        m_SubTitleText = FindPart<Engine::Text>("PnlMain/SubTitle/SubTitleText");
        m_SubtitlesUGUI = FindPart<GuideSubtitleDisplay>("PnlMain/SubTitle");
    }

private:
    Engine::Ref<GuideVideoPlayer> m_Player;
    Engine::Ref<Engine::Text> m_SubTitleText;
    Engine::Ref<GuideSubtitleDisplay> m_SubtitlesUGUI;
};

}  // namespace Nimbo
