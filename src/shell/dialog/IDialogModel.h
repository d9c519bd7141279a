#pragma once

#include <functional>
#include <string>

namespace Nimbo {

// The question the dialog asks: shared by Dialog and the dialog presenter
// (one shared instance in the container). A null action means the button
// closes the dialog.
class IDialogModel {
public:
    using Action = std::function<void()>;

    virtual ~IDialogModel() = default;

    std::string TitleTxt;
    std::string DocTxt;
    std::string UseBtnTxt;
    std::string CancelBtnTxt;
    bool IsUseTitle = false;
    bool IsUseCancelBtn = false;
    bool IsUseBackEvent = false;
    bool IsLeftDefine = false;
    bool IsAllDefColor = false;
    Action OnUseBtnClick;
    Action OnCancelBtnClick;

    // Set by the dialog's presenter while the dialog shows: Dialog::Show
    // calls it, so that a question asked while the dialog is up shows at once.
    Action Refresh;
};

}  // namespace Nimbo
