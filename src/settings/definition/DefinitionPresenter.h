#pragma once

#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "settings/definition/DefinitionView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The picture-clarity narration's presenter. Every showing starts the
// narration at step 1: seventeen clips, each with its subtitle line, one
// after the other (the next on the step timer's next tick after a clip
// ends), with a 30 s pause after the sixth during which its subtitle
// stays. Steps 1 to 6 play the clip the language text "DefinitionAudio<n>"
// names, steps 7 to 17 "DefinitionNextAudio<n-6>"; each shows
// "DefinitionSubtitle<n>". After the last the screen stays on subtitle 17.
//
// The close button, the back key and the start of a long tap on the touch
// pad Finish: the clip stops, the step timers are cancelled and the view
// group pops. The home key stops the clip and cancels the timers (the
// shell takes the wearer home). Clip ends and timers that come after the
// presenter has gone fall silent. Main thread only.
class DefinitionPresenter : public VadevFramework::PresenterBase<IDefinitionView>, public IDefinitionPresenter {
public:
    static constexpr int kSteps = 17;
    static constexpr int kStepsBeforePause = 6;
    static constexpr float kPauseSeconds = 30;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void Finish();
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);

    // The language key of step n's clip and of its subtitle line.
    static std::string AudioKey(int n);
    static std::string SubtitleKey(int n);

    int Step() const { return dIndex; }

private:
    void StartNarration();
    void ShowSubtitle();
    void PlayClip();
    void OnClipEnd();
    void NextStep();
    void StopNarration();

    int definitionAudioId = -1;
    int timer1Id = -1;
    int timer2Id = -1;
    int dIndex = 1;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
