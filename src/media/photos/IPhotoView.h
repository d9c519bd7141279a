/*
 * Splits the photo viewer into a view that draws and a presenter that decides. The two interfaces
 * share some method names: on the presenter a call is a user's choice to be stored, on the view it
 * is the order to draw it.
 */
#pragma once

#include <memory>

#include "media/settings/MovieTypes.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// The photo viewer (view 23) as its presenter sees it.
class IPhotoView : public virtual VadevFramework::IView {
public:
    // This and the two arrows may be null; the presenter tests them before use.
    virtual VadevFramework::UIOnHoverEvent* HoverEvent() const = 0;
    virtual VadevFramework::UIOnHoverShowHide* LastBtnShowHide() const = 0;
    virtual VadevFramework::UIOnHoverShowHide* NextBtnShowHide() const = 0;
    virtual void Change3DType(Movie3DType type) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
    // Called once the texture has been loaded, with the screen shape chosen when the load began.
    virtual void UpdateTexture(MovieScreenType type, const std::shared_ptr<Engine::Texture2D>& texture) = 0;
    virtual void SetAspect(float width, float height) = 0;
    virtual void ShowSettingPanel(bool show) = 0;
    virtual void ShowSubView(bool active) = 0;
};

// The viewer's handlers, called by its arrows and its settings panel.
class IPhotoPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void Change3DType(Movie3DType type) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
    virtual void ShowSettingPanel(bool show) = 0;
    virtual void ShowBefore() = 0;
    virtual void ShowNext() = 0;
};

}  // namespace Nimbo
