#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The click-button screen (view 40).
class IGuideClickBtnView : public virtual VadevFramework::IView {};

// The button was tapped.
class IGuideClickBtnPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnBtnTap() = 0;
};

}  // namespace Nimbo
