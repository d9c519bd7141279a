#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "settings/guidescreens/IGuideTwoFingerSwipeView.h"
#include "ui/views/AnimViewBase.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The three-finger-swipe screen (view 16): an instruction panel, the canvas
// group "PnlMain", that grows and fades in over 0.3 s when shown and
// shrinks and fades out when hidden. Main thread only.
class GuideThreeFingerSwipeView : public VadevFramework::AnimViewBase<IGuideThreeFingerSwipePresenter>,
                                  public IGuideThreeFingerSwipeView {
public:
    static constexpr float kAnimSeconds = 0.3f;

    Engine::CanvasGroup* Panel() const { return m_Panel.Get(); }

protected:
    void OnCreate() override { m_Panel = FindPart<Engine::CanvasGroup>("PnlMain"); }
    void ShowEnterAnim() override { AnimTo(1); }
    void ShowHideAnim() override { AnimTo(0); }
    void ResetAnimState() override;

private:
    void AnimTo(float end);

    Engine::Ref<Engine::CanvasGroup> m_Panel;
};

// The three-finger-swipe screen's presenter: the instruction has nothing to answer.
class GuideThreeFingerSwipePresenter : public VadevFramework::PresenterBase<IGuideThreeFingerSwipeView>,
                                       public IGuideThreeFingerSwipePresenter {};

}  // namespace Nimbo
