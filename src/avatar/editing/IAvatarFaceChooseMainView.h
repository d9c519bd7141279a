#pragma once

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The editing frame (view 53) as its presenter drives it: the tab pairs'
// markers, the colour tab's group and the sex button's text.
class IAvatarFaceChooseMainView : public virtual VadevFramework::IView {
public:
    virtual AvatarUIOnHoverEvent* FaceTable() const = 0;
    virtual AvatarUIOnHoverEvent* ClothesTable() const = 0;
    virtual AvatarUIOnHoverEvent* StyleTable() const = 0;
    virtual AvatarUIOnHoverEvent* ColorTable() const = 0;
    virtual void ShowColorTab(bool show) = 0;
    // "AvatarFemale" for a female figure, else "AvatarMale".
    virtual void SetSexTxt(const IAvatarModel& model) = 0;
};

// The editing frame's six buttons.
class IAvatarFaceChooseMainPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnBtnFace() = 0;
    virtual void OnBtnClothes() = 0;
    virtual void OnBtnSex() = 0;
    virtual void OnBtnStyle() = 0;
    virtual void OnBtnColor() = 0;
    virtual void OnBtnSave() = 0;
};

}  // namespace Nimbo
