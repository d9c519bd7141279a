#pragma once

#include <string>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The text toast (view 9) as its presenter drives it.
class IToastView : public virtual VadevFramework::IView {
public:
    virtual void SetToast(const std::string& msg) = 0;
};

class IToastPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
