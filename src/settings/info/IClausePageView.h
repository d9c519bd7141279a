#pragma once

#include <array>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// A page of three scrolled text blocks under a title with a back button:
// the user agreement (view 30) and the privacy policy (view 31).
class IClausePageView : public virtual VadevFramework::IView {
public:
    virtual Engine::RectTransform* Content() const = 0;
    virtual std::array<Engine::Text*, 3> Texts() const = 0;
    virtual Engine::Text* Title() const = 0;
    virtual VadevFramework::UIOnHoverTap* BackButton() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    // Moves the content to the local height y, its other coordinates kept.
    virtual void UpdataPosY(float y) = 0;
};

class IUserAgreementView : public virtual IClausePageView {};
class IPrivacyClauseView : public virtual IClausePageView {};
class IUserAgreementPresenter : public virtual VadevFramework::IPresenter {};
class IPrivacyClausePresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
