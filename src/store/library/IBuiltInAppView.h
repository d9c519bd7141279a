#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "shell/cloud/AppInfoData.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

class AppNodeList;

// The app library (view 25) as its presenter drives it: the grid's content
// with its tiles, the content's rectangle that pages move, and the page dots.
class IBuiltInAppView : public virtual VadevFramework::IView {
public:
    virtual AppNodeList* GetAppNodeList() const = 0;
    virtual Engine::RectTransform* Content() const = 0;
    // Shows dot k as the current one; k below 0 or above the dot count is ignored.
    virtual void SetDotIndex(int k) = 0;
    // Writes "更新" to the log and changes nothing on screen.
    virtual void PromptUpdate(const VadevFramework::NetworkModule::AppInfoData& record) = 0;
};

// The library's background tap and its page turns.
class IBuiltInAppPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void ShowHome() = 0;
    virtual void TurnPage(int page) = 0;
};

}  // namespace Nimbo
