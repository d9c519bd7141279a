#pragma once

#include "home/windows/App2DNode.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The phone screen window (view 35) as its presenter drives it.
class IApp2DView : public virtual VadevFramework::IView {
public:
    virtual App2DNode* Node() const = 0;
};

class IApp2DPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
