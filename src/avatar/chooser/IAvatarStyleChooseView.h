#pragma once

#include <vector>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

class ColorItem;
class ShapeItem;

// The chooser (view 55) as its presenter drives it: the style entries and
// the colour entries now shown, each under its content, taken from and
// returned to the view's two pools.
class IAvatarStyleChooseView : public virtual VadevFramework::IView {
public:
    virtual std::vector<ShapeItem*>& ShapeItemList() = 0;
    virtual std::vector<ColorItem*>& ColorItemList() = 0;
    // Null when the pool or the template has none.
    virtual ShapeItem* CreateStyleItem() = 0;
    virtual ColorItem* CreateColorItem() = 0;
    // Stops the thumbnail loads, then returns every style entry to its pool.
    virtual void RecycleStyle() = 0;
    virtual void RecycleColor() = 0;
    // Shows the style content and hides the colour content, or the reverse.
    virtual void ShowStyleContent(bool style) = 0;
    virtual void ResetStylePosition() = 0;
    virtual void ResetColorPosition() = 0;
};

class IAvatarStyleChoosePresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
