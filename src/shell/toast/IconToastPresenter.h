#pragma once

#include <memory>

#include "shell/toast/IIconToastView.h"
#include "shell/toast/IToastModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Shows the model's type and content in the icon toast when it starts to
// show, after the OnFollowCamera notice (as ToastPresenter).
class IconToastPresenter : public VadevFramework::PresenterBase<IIconToastView>, public IIconToastPresenter {
public:
    void OnShowStart() override;

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    std::shared_ptr<IToastModel> m_ToastModel;
};

}  // namespace Nimbo
