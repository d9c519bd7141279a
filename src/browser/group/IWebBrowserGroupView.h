#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The browser screen (view 46), which holds the web window frames.
class IWebBrowserGroupView : public virtual VadevFramework::IView {};

// The browser screen's presenter.
class IWebBrowserGroupPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
