#pragma once

#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/widgets/LoopListView.h"

namespace Nimbo {

// The favourites page (view 14) as its presenter drives it: the recycling
// list of tiles and the touch-pad swipes that move it.
class IBrowserFavoritesView : public virtual VadevFramework::IView {
public:
    virtual VadevFramework::LoopListView* InfiList() const = 0;
    virtual VadevFramework::SwipeList* FingerSwipeList() const = 0;
};

// The favourites page's presenter; it offers the view nothing to call.
class IBrowserFavoritesPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
