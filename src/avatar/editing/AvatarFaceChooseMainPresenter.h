#pragma once

#include <memory>

#include "avatar/editing/IAvatarFaceChooseMainView.h"
#include "engine/base/Value.h"
#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The editing frame (view 53). Shown afresh (not resuming after the home
// key) face and style are the marked tabs; it shows the figure's sex, marks
// itself as the editing group's top and holds the back key: the leave
// dialog, which saves and leaves or leaves without saving, and goes back to
// the calling app when there is one (forgetting it). The tabs tell the part
// list and the chooser what to show; the chooser tells it whether the part
// has colours (RightColorHide) and to mark the style tab
// (SetDefStyleSelect). The save button asks the figure to save. Main thread
// only.
class AvatarFaceChooseMainPresenter : public VadevFramework::PresenterBase<IAvatarFaceChooseMainView>,
                                      public IAvatarFaceChooseMainPresenter {
public:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;

    void OnBtnFace() override;
    void OnBtnClothes() override;
    void OnBtnSex() override;
    void OnBtnStyle() override;
    void OnBtnColor() override;
    void OnBtnSave() override;
    void OnBackBtnDown();

    // One tab of each pair on, its partner off.
    void SetFaceAndClothesSelect(bool on);
    void SetStyleAndColorSelect(bool on);

    std::shared_ptr<IAvatarModel> AvatarModel;
    std::shared_ptr<IOpenSceneModel> OpenSceneModel;

private:
    void OnRightColorHide(int, const Engine::ObjectArray& param);
    void OnSetDefStyleSelect(int, const Engine::ObjectArray&);
    // The four steps both leave choices share.
    void Leave();

    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
