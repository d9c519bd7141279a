/*
 * Finds the dialog's widgets once at creation and refills them for each question. SetDialog
 * overwrites every text, sprite, visibility flag and tap action, so nothing of the previous
 * question remains. A tap runs the caller's action or, if none was given, closes the dialog.
 */
#include "shell/dialog/DialogView.h"

#include "engine/core/GameObject.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

constexpr const char* kUseButton = "PnlMain/BG/Dialog/Button/UseButton";
constexpr const char* kCancelButton = "PnlMain/BG/Dialog/Button/CancelButton";

// The button's action, or the default: close the dialog.
IDialogModel::Action OrClose(IDialogModel::Action action) {
    if (action) return action;
    return [] { VadevFramework::UIManager::Instance().Quit(DialogView::kViewId); };
}

}  // namespace

// SetDialog uses the texts, buttons, images and sprite tables without null checks, so these paths
// have to match the view's object tree. Each button path is looked up four times because tap,
// image, sprite table and hover event are separate components on one object.
void DialogView::OnCreate() {
    m_TitleTxt = FindPart<Engine::Text>("PnlMain/BG/Dialog/TitleTxt");
    m_DocTxt = FindPart<Engine::Text>("PnlMain/BG/Dialog/DocTxt");
    m_UseBtnTxt = FindPart<Engine::Text>(std::string(kUseButton) + "/Text");
    m_CancelBtnTxt = FindPart<Engine::Text>(std::string(kCancelButton) + "/Text");
    m_UseButton = FindPart<VadevFramework::UIOnHoverTap>(kUseButton);
    m_CancelButton = FindPart<VadevFramework::UIOnHoverTap>(kCancelButton);
    m_UseButtonImage = FindPart<Engine::Image>(kUseButton);
    m_CancelButtonImage = FindPart<Engine::Image>(kCancelButton);
    m_UseButtonTable = FindPart<VadevFramework::SpriteTable>(kUseButton);
    m_CancelButtonTable = FindPart<VadevFramework::SpriteTable>(kCancelButton);
    m_UseButtonEvent = FindPart<VadevFramework::UIOnHoverEvent>(kUseButton);
    m_CancelButtonEvent = FindPart<VadevFramework::UIOnHoverEvent>(kCancelButton);
}

// Expects OnCreate to have run. The unnamed flag is the back-key choice, which the presenter
// handles through the back stack.
void DialogView::SetDialog(const std::string& titleTxt, const std::string& docTxt, const std::string& useBtnTxt,
                           const std::string& cancelBtnTxt, bool isUseTitle, bool isUseCancelBtn, bool,
                           bool isLeftDefine, bool isAllDefColor, IDialogModel::Action onUseBtnClick,
                           IDialogModel::Action onCancelBtnClick) {
    m_TitleTxt->gameObject()->SetActive(isUseTitle);
    m_CancelButton->gameObject()->SetActive(isUseCancelBtn);
    m_TitleTxt->SetText(titleTxt);
    m_DocTxt->SetText(docTxt);
    m_UseBtnTxt->SetText(useBtnTxt);
    m_CancelBtnTxt->SetText(cancelBtnTxt);
    // Both cases set the order, since the question before may have left it the other way round.
    // First places the use button ahead of the cancel button among their parent's children, last
    // places it behind.
    if (isLeftDefine)
        m_UseButton->transform()->SetAsFirstSibling();
    else
        m_UseButton->transform()->SetAsLastSibling();
    m_UseButtonImage->SetSprite(m_UseButtonTable->Get(isAllDefColor ? "Cancel" : "Use"));
    m_CancelButtonImage->SetSprite(m_CancelButtonTable->Get("Cancel"));
    // Assigning replaces the handler of the question before, so a tap can't run an outdated
    // action.
    m_UseButton->m_TapEvent = OrClose(std::move(onUseBtnClick));
    m_CancelButton->m_TapEvent = OrClose(std::move(onCancelBtnClick));
}

}  // namespace Nimbo
