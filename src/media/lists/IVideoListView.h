/*
 * Declares what a video list screen offers its presenter: access to the list widgets, and one call
 * that reports whether there is anything to list.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/widgets/LoopListView.h"

namespace Nimbo {

// The video list (view 26) as its presenter sees it.
class IVideoListView : public virtual VadevFramework::IView {
public:
    virtual Engine::RectTransform* VideoListRecttrans() const = 0;
    virtual VadevFramework::LoopListView* VideoLoopListView() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void FolderIsNull(bool isNull) = 0;
};

// The virtual base lets a class that also inherits IPresenter virtually elsewhere hold a single
// copy of it.
class IVideoListPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
