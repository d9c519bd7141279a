/*
 * Declares the contract between the modal dialog's view and its presenter: one call that fills in
 * a whole question, and getters for the button parts.
 */
#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "shell/dialog/IDialogModel.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The dialog (view 49) as its presenter drives it.
class IDialogView : public virtual VadevFramework::IView {
public:
    // Takes the question as separate values in IDialogModel's terms; both actions come by value,
    // so an implementation can keep them.
    virtual void SetDialog(const std::string& titleTxt, const std::string& docTxt, const std::string& useBtnTxt,
                           const std::string& cancelBtnTxt, bool isUseTitle, bool isUseCancelBtn, bool isUseBackEvent,
                           bool isLeftDefine, bool isAllDefColor, IDialogModel::Action onUseBtnClick,
                           IDialogModel::Action onCancelBtnClick) = 0;
    // These getters lend raw pointers: DialogView returns what its Ref members hold, so callers
    // must not delete them.
    virtual Engine::Image* UseButtonImage() const = 0;
    virtual Engine::Image* CancelButtonImage() const = 0;
    virtual VadevFramework::SpriteTable* UseButtonTable() const = 0;
    virtual VadevFramework::SpriteTable* CancelButtonTable() const = 0;
    virtual VadevFramework::UIOnHoverEvent* UseButtonEvent() const = 0;
    virtual VadevFramework::UIOnHoverEvent* CancelButtonEvent() const = 0;
};

class IDialogPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
