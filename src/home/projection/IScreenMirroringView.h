#pragma once

#include "engine/canvas/RectTransform.h"
#include "home/projection/AppPageList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The projection list (view 21) as its presenter drives it: the strip of
// pages, its content and viewport, and the page dots.
class IScreenMirroringView : public virtual VadevFramework::IView {
public:
    virtual AppPageList& PageList() = 0;
    virtual Engine::RectTransform* Content() const = 0;
    virtual Engine::RectTransform* AppListTransform() const = 0;
    virtual Engine::RectTransform* JurisdictionBG() const = 0;
    // Adds `num` dots.
    virtual void InitDot(int num) = 0;
    // Marks dot `num` as the current page; ignored outside 0 … the dot count.
    virtual void SetDotIndex(int num) = 0;
};

class IScreenMirroringPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnBackBtnDown() = 0;
};

}  // namespace Nimbo
