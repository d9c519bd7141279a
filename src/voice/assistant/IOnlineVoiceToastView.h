#pragma once

#include <string>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The voice toast (view 28), open while the assistant speaks, as its
// presenter drives it.
class IOnlineVoiceToastView : public virtual VadevFramework::IView {
public:
    virtual void ShowMsg(const std::string& msg) = 0;
};

class IOnlineVoiceToastPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
