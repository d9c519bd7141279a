#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The mask (view 5): a cover that a screen shows while it animates; it has
// no behaviour beyond the view framework's.
class IMaskView : public virtual VadevFramework::IView {};
class IMaskPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
