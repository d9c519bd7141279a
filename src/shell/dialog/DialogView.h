#pragma once

#include "engine/canvas/Text.h"
#include "shell/dialog/IDialogView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The modal dialog: an optional title, a text and one or two buttons in a
// row, each with its sprite table ("Use", "Cancel", "Hover"). Created on
// first use and kept, hidden, for the life of the process; SetDialog
// rewrites everything a question shows.
class DialogView : public VadevFramework::ViewBase<IDialogPresenter>, public IDialogView {
public:
    static constexpr int kViewId = 49;

    void SetDialog(const std::string& titleTxt, const std::string& docTxt, const std::string& useBtnTxt,
                   const std::string& cancelBtnTxt, bool isUseTitle, bool isUseCancelBtn, bool isUseBackEvent,
                   bool isLeftDefine, bool isAllDefColor, IDialogModel::Action onUseBtnClick,
                   IDialogModel::Action onCancelBtnClick) override;

    Engine::Image* UseButtonImage() const override { return m_UseButtonImage; }
    Engine::Image* CancelButtonImage() const override { return m_CancelButtonImage; }
    VadevFramework::SpriteTable* UseButtonTable() const override { return m_UseButtonTable; }
    VadevFramework::SpriteTable* CancelButtonTable() const override { return m_CancelButtonTable; }
    VadevFramework::UIOnHoverEvent* UseButtonEvent() const override { return m_UseButtonEvent; }
    VadevFramework::UIOnHoverEvent* CancelButtonEvent() const override { return m_CancelButtonEvent; }

protected:
    void OnCreate() override;

private:
    Engine::Text* m_TitleTxt = nullptr;
    Engine::Text* m_DocTxt = nullptr;
    Engine::Text* m_UseBtnTxt = nullptr;
    Engine::Text* m_CancelBtnTxt = nullptr;
    VadevFramework::UIOnHoverTap* m_UseButton = nullptr;
    VadevFramework::UIOnHoverTap* m_CancelButton = nullptr;
    Engine::Image* m_UseButtonImage = nullptr;
    Engine::Image* m_CancelButtonImage = nullptr;
    VadevFramework::SpriteTable* m_UseButtonTable = nullptr;
    VadevFramework::SpriteTable* m_CancelButtonTable = nullptr;
    VadevFramework::UIOnHoverEvent* m_UseButtonEvent = nullptr;
    VadevFramework::UIOnHoverEvent* m_CancelButtonEvent = nullptr;
};

}  // namespace Nimbo
