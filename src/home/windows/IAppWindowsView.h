#pragma once

#include <glm/vec3.hpp>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

class WindowNode;

// The app windows screen (view 4) as its presenter drives it.
class IAppWindowsView : public virtual VadevFramework::IView {
public:
    // A window from the pool, flying from the world position oriPos to its
    // place beside the others.
    virtual WindowNode* SetNodeTweener(glm::vec3 oriPos) = 0;
    virtual void RecycleWindow(WindowNode* node) = 0;
    // The alpha of every window.
    virtual void SetAlpha(float value) = 0;
    // Stops the opening flights and forgets the window opened last.
    virtual void Reset() = 0;
};

// What the windows ask of the screen's presenter.
class IAppWindowsPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnBackBtnClick(WindowNode* node) = 0;
    virtual void OnCloseBtnClick(WindowNode* node) = 0;
    virtual void SendWindowMessage(WindowNode* node, float xRatio, float yRatio, int action, int xPoi, int yPoi) = 0;
};

}  // namespace Nimbo
