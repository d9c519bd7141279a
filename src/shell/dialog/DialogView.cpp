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

void DialogView::OnCreate() {
    Engine::Transform* root = Root();
    m_TitleTxt = root->Find("PnlMain/BG/Dialog/TitleTxt")->GetComponent<Engine::Text>();
    m_DocTxt = root->Find("PnlMain/BG/Dialog/DocTxt")->GetComponent<Engine::Text>();
    m_UseBtnTxt = root->Find(std::string(kUseButton) + "/Text")->GetComponent<Engine::Text>();
    m_CancelBtnTxt = root->Find(std::string(kCancelButton) + "/Text")->GetComponent<Engine::Text>();
    Engine::Transform* use = root->Find(kUseButton);
    Engine::Transform* cancel = root->Find(kCancelButton);
    m_UseButton = use->GetComponent<VadevFramework::UIOnHoverTap>();
    m_CancelButton = cancel->GetComponent<VadevFramework::UIOnHoverTap>();
    m_UseButtonImage = use->GetComponent<Engine::Image>();
    m_CancelButtonImage = cancel->GetComponent<Engine::Image>();
    m_UseButtonTable = use->GetComponent<VadevFramework::SpriteTable>();
    m_CancelButtonTable = cancel->GetComponent<VadevFramework::SpriteTable>();
    m_UseButtonEvent = use->GetComponent<VadevFramework::UIOnHoverEvent>();
    m_CancelButtonEvent = cancel->GetComponent<VadevFramework::UIOnHoverEvent>();
}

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
    if (isLeftDefine)
        m_UseButton->transform()->SetAsFirstSibling();
    else
        m_UseButton->transform()->SetAsLastSibling();
    m_UseButtonImage->SetSprite(m_UseButtonTable->Get(isAllDefColor ? "Cancel" : "Use"));
    m_CancelButtonImage->SetSprite(m_CancelButtonTable->Get("Cancel"));
    m_UseButton->m_TapEvent = OrClose(std::move(onUseBtnClick));
    m_CancelButton->m_TapEvent = OrClose(std::move(onCancelBtnClick));
}

}  // namespace Nimbo
