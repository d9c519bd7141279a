#pragma once

#include "settings/info/ContactUsView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The contact page's presenter: the text and title from the language table
// on every show (spaces as they are); the back button and the back key pop
// the view group. Main thread only.
class ContactUsPresenter : public VadevFramework::PresenterBase<IContactUsView>, public IContactUsPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnBackBtnDown();
};

}  // namespace Nimbo
