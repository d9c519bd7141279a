#pragma once

#include "settings/interpupillary/InterpupillaryView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The interpupillary-distance screen's presenter: the stored step v (0 to
// 10, SettingLogic) shown as v + 60 on the slider's handle, the handle's
// sprite "key" at the middle step 5 and "def" elsewhere, the slider at
// v / 10. Showing places the slider without a change; each move of the
// slider rounds it to the nearest step (halves to the even one), snaps it
// there and sets the step once (SettingLogic::SetInterpupil). The back
// button and the back key pop the view group. Main thread only.
class InterpupillaryPresenter : public VadevFramework::PresenterBase<IInterpupillaryView>,
                                public IInterpupillaryPresenter {
public:
    static constexpr int kShownOffset = 60;
    static constexpr int kSteps = 10;
    static constexpr int kMiddleStep = 5;

    void OnShowStart() override;
    void OnHideStart() override;
    void OnInterpupilValChange(float val) override;
    void CloseEvent() override;

    // The step of a slider value.
    static int StepOf(float val);

private:
    void ShowStep(int v);
};

}  // namespace Nimbo
