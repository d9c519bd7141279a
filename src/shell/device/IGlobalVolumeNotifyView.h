#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The volume notice (view 3) as its presenter drives it.
class IGlobalVolumeNotifyView : public virtual VadevFramework::IView {
public:
    // The bar shows `val` (0 to 1).
    virtual void UpdateVolVal(float val) = 0;
};

class IGlobalVolumeNotifyPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
