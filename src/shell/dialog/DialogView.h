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

    Engine::Image* UseButtonImage() const override { return m_UseButtonImage.Get(); }
    Engine::Image* CancelButtonImage() const override { return m_CancelButtonImage.Get(); }
    VadevFramework::SpriteTable* UseButtonTable() const override { return m_UseButtonTable.Get(); }
    VadevFramework::SpriteTable* CancelButtonTable() const override { return m_CancelButtonTable.Get(); }
    VadevFramework::UIOnHoverEvent* UseButtonEvent() const override { return m_UseButtonEvent.Get(); }
    VadevFramework::UIOnHoverEvent* CancelButtonEvent() const override { return m_CancelButtonEvent.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Text> m_TitleTxt;
    Engine::Ref<Engine::Text> m_DocTxt;
    Engine::Ref<Engine::Text> m_UseBtnTxt;
    Engine::Ref<Engine::Text> m_CancelBtnTxt;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_UseButton;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CancelButton;
    Engine::Ref<Engine::Image> m_UseButtonImage;
    Engine::Ref<Engine::Image> m_CancelButtonImage;
    Engine::Ref<VadevFramework::SpriteTable> m_UseButtonTable;
    Engine::Ref<VadevFramework::SpriteTable> m_CancelButtonTable;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_UseButtonEvent;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_CancelButtonEvent;
};

}  // namespace Nimbo
