#pragma once

#include <functional>
#include <string>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Engine {
class GameObject;
}

namespace Nimbo {

// The navigation bar (view 18) as its presenter drives it: the address, the
// history and refresh buttons, the close button, the viewing-mode pop-up
// and the panel that slides between its shown place (y 490) and its place
// out of the way (y 590, also the place in 3DoF mode).
class IBrowserNavView : public virtual VadevFramework::IView {
public:
    virtual Engine::GameObject* CloseBtn() const = 0;
    virtual void Selsect2DBtn(bool isSelect) = 0;
    virtual void Selsect3DLRBtn(bool isSelect) = 0;
    virtual void Selsect3DUDBtn(bool isSelect) = 0;
    // The address in the field and the swipe text; a non-empty one enables refresh.
    virtual void UrlChange(const std::string& url) = 0;
    virtual void SetForward(bool active) = 0;
    virtual void SetBack(bool active) = 0;
    virtual void SetHoverAreaEvent(std::function<void()> enter, std::function<void()> exit) = 0;
    // Back, forward and refresh disabled.
    virtual void SetDefault() = 0;
    virtual void ShowPopWindows(bool isShow) = 0;
    virtual void SetVRBtnEnable(bool v) = 0;
    // Slides the panel to its shown place or out of the way in 0.5 s.
    virtual void ShowNavAnim(bool isShow) = 0;
    // Puts the panel at once at its 3DoF place or at its shown place.
    virtual void SetNavPos(bool is3Dof) = 0;
};

// The bar's buttons and its address entry.
class IBrowserNavPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnForwardBtnClick() = 0;
    virtual void OnBackBtnClick() = 0;
    virtual void OnFavBtnClick() = 0;
    virtual void OnRefreshBtnClick() = 0;
    virtual void OnCloseClick() = 0;
    virtual void OnVRBtnClick() = 0;
    virtual void On2DBtnClick() = 0;
    virtual void On3DLRBtnClick() = 0;
    virtual void On3DUDBtnClick() = 0;
    virtual void OnDefiniteClick() = 0;
    // The typed address, as the wearer finished it.
    virtual void EndEditorUrl(const std::string& msg) = 0;
};

}  // namespace Nimbo
