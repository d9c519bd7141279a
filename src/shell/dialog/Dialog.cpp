/*
 * Passes a question to the dialog through the shared model. Show fills the model, lets a dialog
 * already on screen reload it through Refresh, and then enters the view. That reload works only if
 * the container gives Show the same model object that the presenter holds.
 */
#include "shell/dialog/Dialog.h"

#include "framework/core/Container.h"
#include "shell/dialog/DialogView.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void Dialog::Show(const std::string& titleTxt, const std::string& docTxt, const std::string& useBtnTxt,
                  const std::string& cancelBtnTxt, bool isUseTitle, bool isUseBackEvent, bool isLeftDefine,
                  bool isAllDefColor, IDialogModel::Action onUseBtnClick, IDialogModel::Action onCancelBtnClick) {
    if (auto model = VadevFramework::Container::Resolve<IDialogModel>()) {
        model->TitleTxt = titleTxt;
        model->DocTxt = docTxt;
        model->UseBtnTxt = useBtnTxt;
        model->CancelBtnTxt = cancelBtnTxt;
        model->IsUseTitle = isUseTitle;
        model->IsUseBackEvent = isUseBackEvent;
        model->IsLeftDefine = isLeftDefine;
        model->IsAllDefColor = isAllDefColor;
        model->IsUseCancelBtn = !cancelBtnTxt.empty();
        // Has to follow the assignment of isUseBackEvent above, which would otherwise undo it.
        if (!model->IsUseCancelBtn) model->IsUseBackEvent = false;
        model->OnUseBtnClick = std::move(onUseBtnClick);
        model->OnCancelBtnClick = std::move(onCancelBtnClick);
        // Comes last because the presenter reads the whole model during this call; it is empty
        // while no dialog is showing.
        if (model->Refresh) model->Refresh();
    }
    VadevFramework::UIManager::Instance().Enter(DialogView::kViewId, VadevFramework::EnterOptions::None);
}

void Dialog::Quit() { VadevFramework::UIManager::Instance().Quit(DialogView::kViewId); }

}  // namespace Nimbo
