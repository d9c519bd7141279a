#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "shell/cloud/MediaDisplayData.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The recommend page (view 1) as its presenter drives it: the scrolled
// content, the page title, one block per card group (its cards stay
// alive with the group) and the bottom arrow.
class IHomeRecommendView : public virtual VadevFramework::IView {
public:
    using Group = VadevFramework::NetworkModule::MediaDisplayData;

    virtual Engine::RectTransform* Content() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void CreateStoreTitle() = 0;
    virtual void CreateCardA(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardB(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardC(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardD(std::shared_ptr<const Group> group) = 0;
    virtual void ClearCardList() = 0;
    virtual void CalculateHight() = 0;
    virtual void ShowBottomArrow(bool isShow) = 0;
};

class IHomeRecommendPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
