#pragma once

#include <string>

#include "shell/toast/ToastType.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The icon toast (view 36) as its presenter drives it.
class IIconToastView : public virtual VadevFramework::IView {
public:
    virtual void SetToast(ToastType type, const std::string& msg) = 0;
};

class IIconToastPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
