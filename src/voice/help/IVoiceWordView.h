#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The voice word help page (view 41) as its presenter drives it: the back
// button and the word list and document of each recogniser language. A
// part the template lacks is null.
class IVoiceWordView : public virtual VadevFramework::IView {
public:
    virtual VadevFramework::UIOnHoverTap* BackButton() const = 0;
    virtual Engine::CanvasGroup* VoiceWordDoc_CN() const = 0;
    virtual Engine::CanvasGroup* VoiceWordDoc_US() const = 0;
    virtual Engine::CanvasGroup* WordCN() const = 0;
    virtual Engine::CanvasGroup* WordUS() const = 0;
};

class IVoiceWordPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
