#pragma once

#include <memory>

#include "avatar/editor/sexchoose/IAvatarSexChooseView.h"
#include "framework/core/IAutoBuild.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The sex choice (view 51). Shown: the figure's sex is marked, its back
// handler is pushed and the editing frame is no longer the top screen;
// hidden: the handler is popped and a later command enters afresh. Confirm
// gives the figure the marked sex and a copy of that sex's default figure
// (a female figure also gets the female body on material slot 2, where a
// male figure's beard may lie) and opens the editing group anew; back
// returns to the editing group with the figure unchanged when one is saved,
// else leaves for the home. Main thread only.
class AvatarSexChoosePresenter : public VadevFramework::PresenterBase<IAvatarSexChooseView>,
                                 public IAvatarSexChoosePresenter {
public:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;

    void BtnMaleClick() override {}
    void BtnFemaleClick() override {}
    void BtnDefineClick() override;
    void OnBackBtnDown();

    std::shared_ptr<IAvatarModel> AvatarModel;
};

}  // namespace Nimbo
