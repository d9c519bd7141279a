#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Engine {
class RawImage;
}
namespace VadevFramework {
class SpriteTable;
}

namespace Nimbo {

class WebBrowserNode;

// The web view (view 19) as its presenter drives it: the page surface, the
// page's picture element and the view's sprites.
class IWebBrowserView : public virtual VadevFramework::IView {
public:
    virtual WebBrowserNode* Node() const = 0;
    virtual Engine::RawImage* Raw() const = 0;
    virtual void SetRaw(Engine::RawImage* raw) = 0;
    virtual VadevFramework::SpriteTable* Table() const = 0;
    virtual void SetTable(VadevFramework::SpriteTable* table) = 0;
};

// The web view's presenter: Raw is the picture element of the list's current window.
class IWebBrowserPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual Engine::RawImage* Raw() const = 0;
};

}  // namespace Nimbo
