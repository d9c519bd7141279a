#pragma once

#include "ui/hover/UIOnHoverEvent.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/widgets/LoopListView.h"

namespace Nimbo {

// The favourites panel of a navigation bar (view 22) as its presenter
// drives it: the recycling list of rows, the touch-pad swipes that move it
// and the ray's hover events over the panel.
class IBrowserNavFavView : public virtual VadevFramework::IView {
public:
    virtual VadevFramework::LoopListView* InfiList() const = 0;
    virtual VadevFramework::SwipeList* FingerSwipeList() const = 0;
    virtual VadevFramework::UIOnHoverEvent* HoverEvent() const = 0;
};

// The panel's two buttons: save the shown page, pin it to the home.
class IBrowserNavFavPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnFavBtnClick() = 0;
    virtual void AddHomeBtnClick() = 0;
};

}  // namespace Nimbo
