#pragma once

#include <memory>

#include "shell/toast/IToastModel.h"
#include "shell/toast/IToastView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Shows the model's content in the text toast when it starts to show, after
// telling camera-following panels where the wearer looks (OnFollowCamera).
class ToastPresenter : public VadevFramework::PresenterBase<IToastView>, public IToastPresenter {
public:
    void OnShowStart() override;

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    std::shared_ptr<IToastModel> m_ToastModel;
};

}  // namespace Nimbo
