#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The click screen (view 12) as its presenter drives it.
class IGuideClickView : public virtual VadevFramework::IView {
public:
    // Removes the burst effect's pool together with its template.
    virtual void DestroyPool() = 0;
};

// A star was picked.
class IGuideClickPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnClick() = 0;
};

}  // namespace Nimbo
