#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "shell/cloud/MediaDisplayData.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

class StoreTitleRender;

// The store home (view 33) as its presenter drives it: the scrolled
// content, the title card, one card per media-display group of a store
// type (cards and items come from pools and go back to them when the list
// is cleared) and the bottom arrow.
class IStoreView : public virtual VadevFramework::IView {
public:
    using Group = VadevFramework::NetworkModule::MediaDisplayData;

    virtual Engine::RectTransform* Content() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual StoreTitleRender* CreateStoreTitle() = 0;
    virtual void CreateCardG(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardH(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardL(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardLaboratory(std::shared_ptr<const Group> group) = 0;
    virtual void CreateCardTopic(std::shared_ptr<const Group> group) = 0;
    virtual void ClearCardList() = 0;
    virtual void CalculateHight() = 0;
    virtual void ShowBottomArrow(bool isShow) = 0;
};

class IStorePresenter : public virtual VadevFramework::IPresenter {
public:
    // The title card's My Apps button.
    virtual void MyAppOnClick() = 0;
};

}  // namespace Nimbo
