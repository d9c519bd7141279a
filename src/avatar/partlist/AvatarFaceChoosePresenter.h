#pragma once

#include <memory>

#include "avatar/partlist/IAvatarFaceChooseView.h"
#include "engine/base/Value.h"
#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The part list (view 52). One part is chosen at a time: choosing one marks
// it alone in its list, tells the chooser which part to list (UpdateStyle
// with the part's element id) and the figure to frame the head (face parts)
// or the whole body (clothes parts). Shown afresh (not resuming after the
// home key) it shows the face list at its top with the eye chosen; the
// editing frame's tabs switch lists (FaceOrClothesPanel). A female figure
// has no beard button. Main thread only.
class AvatarFaceChoosePresenter : public VadevFramework::PresenterBase<IAvatarFaceChooseView>,
                                  public IAvatarFaceChoosePresenter {
public:
    // The face list's rows are this far apart; five rows are in view.
    static constexpr float kRowHeight = 79.0f;
    static constexpr float kViewportHeight = 395.0f;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;

    void OnBtnPart(AvatarFigurePart part) override;
    void OnBtnItemUp() override;
    void OnBtnItemDown() override;

    void SetFaceAndClothesActive(bool face);
    void SetUpAndDownCanvas(bool up, bool down);

    std::shared_ptr<IAvatarModel> AvatarModel;

private:
    void OnFaceOrClothesPanel(int, const Engine::ObjectArray& param);

    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
