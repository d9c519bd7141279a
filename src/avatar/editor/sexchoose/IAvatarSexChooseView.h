#pragma once

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "shell/services/IAvatarModel.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The sex choice (view 51) as its presenter drives it: the three buttons and
// which sex is marked.
class IAvatarSexChooseView : public virtual VadevFramework::IView {
public:
    virtual VadevFramework::UIOnHoverTap* BtnMale() const = 0;
    virtual VadevFramework::UIOnHoverTap* BtnFemale() const = 0;
    virtual VadevFramework::UIOnHoverTap* BtnDefine() const = 0;
    // Marks the figure's current sex (female when the model says so, else male).
    virtual void SetMaleSelect(const IAvatarModel& model) = 0;
    virtual bool IsMaleSelect() const = 0;
    virtual bool IsFemaleSelect() const = 0;
};

// The sex choice's button handlers.
class IAvatarSexChoosePresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void BtnMaleClick() = 0;
    virtual void BtnFemaleClick() = 0;
    virtual void BtnDefineClick() = 0;
};

}  // namespace Nimbo
