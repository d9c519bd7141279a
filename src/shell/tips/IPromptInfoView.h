#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The 3DoF prompt (view 43) as its presenter drives it: the explanation in
// four languages, one of which shows.
class IPromptInfoView : public virtual VadevFramework::IView {
public:
    virtual Engine::CanvasGroup* DocTxt_CN() const = 0;
    virtual Engine::CanvasGroup* DocTxt_EN() const = 0;
    virtual Engine::CanvasGroup* DocTxt_JP() const = 0;
    virtual Engine::CanvasGroup* DocTxt_DE() const = 0;
};

class IPromptInfoPresenter : public virtual VadevFramework::IPresenter {
public:
    // The use button: space mode on.
    virtual void OnFinish() = 0;
    // The cancel button and the back key: space mode off.
    virtual void OnCancel() = 0;
};

}  // namespace Nimbo
