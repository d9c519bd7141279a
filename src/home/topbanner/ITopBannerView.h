#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The status bar (view 0) as its presenter drives it.
class ITopBannerView : public virtual VadevFramework::IView {
public:
    virtual void UpdatePower(float value) = 0;
    virtual void UpdateTime(const std::string& time) = 0;
    virtual void UpdateDate(const std::string& date) = 0;
    // 0 no connection, 1 mobile data, 2 local network; any other state changes nothing.
    virtual void SetWifiState(int state) = 0;
    virtual Engine::Image* PowerFillImage() const = 0;
    virtual Engine::Text* TimeText() const = 0;
};

class ITopBannerPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
