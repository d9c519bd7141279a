#pragma once

#include "engine/core/Transform.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The two-finger-swipe screen (view 15) as its presenter drives it: the
// moving picture and the tip shown at the end.
class IGuideTwoFingerSwipeView : public virtual VadevFramework::IView {
public:
    virtual Engine::Transform* Image() const = 0;
    // Moves the picture to local height `y`, keeping its other coordinates.
    virtual void UpdataPosY(float y) = 0;
    virtual void SetTipActive(bool active) = 0;
};

class IGuideTwoFingerSwipePresenter : public virtual VadevFramework::IPresenter {};

// The three-finger-swipe screen (view 16): an instruction without input.
class IGuideThreeFingerSwipeView : public virtual VadevFramework::IView {};

class IGuideThreeFingerSwipePresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
