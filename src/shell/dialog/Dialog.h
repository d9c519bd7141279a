#pragma once

#include <string>

#include "shell/dialog/IDialogModel.h"

namespace Nimbo {

// The one modal question of the shell (view 49, off the view stack). An
// empty cancel text makes a dialog with the use button only, which the back
// key never closes. A given button action replaces the default close, so
// such a caller calls Quit when it wants the dialog gone. A question asked
// while the dialog is up replaces the one on screen at once. Main thread
// only.
class Dialog {
public:
    Dialog() = delete;

    static void Show(const std::string& titleTxt, const std::string& docTxt, const std::string& useBtnTxt,
                     const std::string& cancelBtnTxt, bool isUseTitle, bool isUseBackEvent, bool isLeftDefine,
                     bool isAllDefColor, IDialogModel::Action onUseBtnClick, IDialogModel::Action onCancelBtnClick);
    static void Quit();
};

}  // namespace Nimbo
