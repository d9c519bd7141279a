/*
 * Separates the presenter from the concrete view: the presenter reaches the list widgets through
 * the getters and reports an empty catalogue back through FolderIsNull.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/widgets/LoopListView.h"

namespace Nimbo {

// The photo list (view 27) as its presenter sees it.
class IPhotoListView : public virtual VadevFramework::IView {
public:
    virtual Engine::RectTransform* ImageListRecttrans() const = 0;
    // Can be null when the template lacks the part, so callers test it.
    virtual VadevFramework::LoopListView* ImageLoopListView() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void FolderIsNull(bool isNull) = 0;
};

// Adds nothing of its own; it gives the view a distinct presenter type to name.
class IPhotoListPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
